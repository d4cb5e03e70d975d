#pragma once
// The engine's texts are code-page-1252 bytes; its users get the conversions with it.

#include "cp1252/cp1252.h"
