#pragma once
// The pet's farewell letter: one of eight records of its final form, chosen by
// affection, beside a portrait whose pose says the same.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kLetterRecordSize = 32;
inline constexpr int kLetterRecordCount = 192;
inline constexpr int kLettersPerForm = 8;

using LetterRecord = std::array<char, kLetterRecordSize>;

// The pose of the portrait for each affection class k: an animation and the
// picture within it.
struct LetterPortrait {
  int animation = 0;
  int image = 0;
};
extern const std::array<LetterPortrait, kLettersPerForm> LetterPortraits;

// k: the affection grade less one, 0 for grade 0 too.
int LetterAffectionClass(std::uint8_t affection);
// Eight letters a form, chosen by k.
int LetterRecordIndex(int affectionClass, int form);

// A record split at its first backslash-n (byte by byte, both bytes inside the
// record); each row ends at the first zero byte or the end of the record.
struct LetterRows {
  std::string first;
  std::string second;
  bool split = false;
};
LetterRows SplitLetterRecord(const LetterRecord& record);

// The dialog's result (1), or kDialogNotShown when it cannot be shown.
int ShowLetter();
