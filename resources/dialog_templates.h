#pragma once
// The dialog templates: "LANGUE" (language), "ABOUTIR" (About), "DEPART" (splash) and "CONF"
// (conversion).

// Registers every template under its name.
void registerDialogTemplates();
