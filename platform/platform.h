#pragma once
// The whole window-system layer at once.

#include "platform/accessibility.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/help.h"
#include "platform/menu.h"
#include "platform/printer.h"
#include "platform/resources.h"
#include "platform/window.h"
