#pragma once
// The dialog templates, each under its resource name: "LANGUE" (language), "ABOUTIR" (About),
// "DEPART" (splash), "ANNEE" (year), "PAQUE" (Easter), "CONF" (conversion).

// Registers every template under its name.
void registerDialogTemplates();
