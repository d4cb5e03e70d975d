#pragma once
// Bitmap resources as the program carries them: a 40-byte info header, the 16-entry
// colour table, then 4-bit pixels bottom-up, plain or run-length encoded.

#include "tools/canvas.h"

#include <cstdint>
#include <vector>

namespace art {

enum class Packing { plain, runLength4 };

std::vector<uint8_t> encodeDib(const Canvas& canvas, Packing packing);

// The pixel bits of one picture in run-length-4 form, rows bottom-up, ending with the
// end-of-bitmap code.
std::vector<uint8_t> encodeRunLength4(const Canvas& canvas);

} // namespace art
