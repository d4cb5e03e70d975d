// The About box. Its texts and icons are all in the template.

#include "dialogs/dialogs.h"
#include "platform/dialog.h"

intptr_t APROPO(platform::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                intptr_t /*lParam*/) {
    switch (message) {
    case platform::WM_INITDIALOG:
        platform::setFocus(platform::getDlgItem(dialog, platform::IDOK));
        return 0;
    case platform::WM_COMMAND:
        // Escape and the close button give IDCANCEL, which closes the box as OK does.
        if (wParam == platform::IDOK || wParam == platform::IDCANCEL) {
            platform::endDialog(dialog, 0);
        }
        return 1;
    default:
        return 0;
    }
}
