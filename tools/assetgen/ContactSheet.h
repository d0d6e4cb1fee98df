#pragma once
// A labelled grid of pictures, for looking over the generated art at a glance.
#include <string>
#include <vector>

#include "Picture.h"

namespace assetgen {

class ContactSheet {
 public:
  explicit ContactSheet(std::string title);

  void Add(const art::Picture& picture, std::string label);
  // Starts a new row of the grid.
  void Break();
  // Transparent pixels are shown over a checkerboard; each cell carries its label.
  art::Picture Render() const;

 private:
  struct Cell {
    art::Picture picture;
    std::string label;
  };
  std::string title_;
  std::vector<std::vector<Cell>> rows_;
};

}  // namespace assetgen
