#pragma once
// The dialog templates: "LANGUE" (language), "ABOUTIR" (About) and "DEPART" (splash).

// Registers every template under its name.
void registerDialogTemplates();
