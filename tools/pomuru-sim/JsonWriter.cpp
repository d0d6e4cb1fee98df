/*
 * Appends JSON to one string and places commas with a single flag, needComma_, which tells whether
 * the next key or value follows a finished one. Keys and values go through BeforeValue first,
 * while closing brackets skip it. Callers must pair each Begin with its End and follow each Key
 * with one value.
 */
#include "JsonWriter.h"

#include <cstdio>

void JsonWriter::BeforeValue() {
  if (needComma_) text_ += ',';
  needComma_ = true;
}

void JsonWriter::Quoted(std::string_view value) {
  text_ += '"';
  for (char c : value) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters where char
    // is signed.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text_ += '\\';
      text_ += c;
    } else if (c == '\n') {
      text_ += "\\n";
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      text_ += escaped;
    } else {
      text_ += c;
    }
  }
  text_ += '"';
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  text_ += '}';
  // A closed container is itself a finished value, even an empty one, so no stack of flags is
  // needed.
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  text_ += ']';
  needComma_ = true;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  Quoted(key);
  text_ += ':';
  // Cleared so that the value after the colon gets no comma.
  needComma_ = false;
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}
