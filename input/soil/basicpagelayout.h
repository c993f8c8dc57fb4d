#pragma once
// The "Basic" page laid out for a soil class: which strength rows it shows, their ranges and
// their texts. The dialog display and the class reaction lay it out alike but for two texts,
// which the class reaction words its own way.

// Selects page 121 and sets, for classes 1 to 4, the states of the strength rows (the increment
// field takes `incrementState` where the class has one) and the range of the thickness and, for
// classes 2 to 4, the ranges of the unit weight, the strength and its increment, all from
// model/soilvalueranges.h. Other classes change nothing; returns whether the class was laid out.
bool layOutBasicPageRows(int soilClass, int incrementState);
// Puts the class's strength texts (page 121 selected); the increment texts for classes 2 and 4.
void putBasicPageTexts(int soilClass);
