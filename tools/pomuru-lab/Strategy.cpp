/*
 * Maps terms and buttons to the words used in strategy files. The parser finds a term or button by
 * comparing a word with these names, so the words must differ within each function; "charm" may
 * stand in both because the two are searched separately.
 */
#include "Strategy.h"

std::string_view TermName(Term term) {
  switch (term) {
    case Term::Number:
      return "number";
    case Term::Brains:
      return "brains";
    case Term::Strength:
      return "strength";
    case Term::Charm:
      return "charm";
    case Term::Fullness:
      return "fullness";
    case Term::Stamina:
      return "stamina";
    case Term::Mood:
      return "mood";
    case Term::Affection:
      return "affection";
    case Term::Day:
      return "day";
    case Term::Hour:
      return "hour";
    case Term::Form:
      return "form";
    case Term::Addicted:
      return "addicted";
    case Term::Life:
      return "life";
    case Term::Roll:
      return "roll";
  }
  // Reached just for a value outside the enum.
  return "";
}

std::string_view ButtonName(LabButton button) {
  switch (button) {
    case LabButton::Train:
      return "train";
    case LabButton::Study:
      return "study";
    case LabButton::Charm:
      return "charm";
    case LabButton::Praise:
      return "praise";
    case LabButton::Drink:
      return "drink";
    case LabButton::StartOver:
      return "startover";
  }
  return "";
}
