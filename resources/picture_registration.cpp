#include "resources/picture_registration.h"

#include "platform/resources.h"
#include "resources/bitmaps.h"

void registerPictures() {
    for (const BitmapResource& bitmap : bitmapResources()) {
        platform::registerBitmapResource(bitmap.name, {bitmap.data, bitmap.size});
    }
    for (const BitmapResource& icon : iconResources()) {
        platform::registerIconResource(icon.name, {icon.data, icon.size});
    }
}
