#pragma once
// Colours written as text in the program's pages and files: a standard name ("clRed", "clwhite"),
// "#RRGGBB", "$" + hexadecimal digits of the value 0x00BBGGRR ("$00499494"), or a plain web colour name.
#include <QColor>
#include <QStringView>
#include <cstdint>
#include <optional>

// Reads a colour text; nullopt when the text is none of the forms above.
std::optional<QColor> le_cor(QStringView texto);

// The colour values of records and options, 0x00BBGGRR, to and from Qt's colours.
QColor cor_de_registro(std::int32_t valor);
std::int32_t registro_de_cor(const QColor& cor);
