#pragma once
// The program's pictures, drawn at their exact sizes.

#include "tools/canvas.h"
#include "tools/dibwriter.h"

#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string name; // resource name
    Canvas canvas;
    Packing packing;
};

// Every bitmap resource, the two icons (32 x 32) included.
std::vector<Picture> drawBitmapResources();

enum class Icon { dayglass, sablier };

// An icon at any size, on dialogFace, which stands for transparency.
Canvas drawIcon(Icon icon, int size);

// The program's icon as scalable vector graphics: the shapes of its bitmaps in flat colours.
std::string drawIconSvg();

} // namespace art
