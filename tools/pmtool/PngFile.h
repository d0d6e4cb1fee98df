#pragma once
// Reading and writing PNG pictures for pmtool.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"

struct PngPicture {
  int width = 0;
  int height = 0;
  bool indexed = false;
  // Indexed pictures: their palette (missing entries black) and one index a pixel.
  std::array<platform::Colour, 256> palette{};
  std::vector<std::uint8_t> indices;
  // Other pictures: red, green, blue, alpha bytes a pixel, top row first.
  std::vector<std::uint8_t> rgba;
};

// 1, or 0 with `error` set.
int ReadPng(const std::string& path, PngPicture& picture, std::string& error);

// Writes an 8-bit indexed PNG with all 256 palette entries; entry 0 is marked
// fully transparent. 1, or 0 with `error` set.
int WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error);
