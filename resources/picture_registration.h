#pragma once
// The drawn pictures as resources: every bitmap under its name, and the two icons.

// Registers the bitmaps and icons of resources/bitmaps.h with the platform.
void registerPictures();
