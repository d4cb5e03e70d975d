#pragma once
// The dialog templates: "LANGUE" (language), "ABOUTIR" (About), "DEPART" (splash),
// "PAQUE" (Easter).

// Registers every template under its name.
void registerDialogTemplates();
