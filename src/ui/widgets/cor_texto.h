#pragma once
// Colours written as text in the program's pages and files: a standard name ("clRed", "clwhite"),
// "#RRGGBB", "$" + hexadecimal digits of the value 0x00BBGGRR ("$00499494"), or a plain web colour name.
#include <QColor>
#include <QStringView>
#include <optional>

// Reads a colour text; nullopt when the text is none of the forms above.
std::optional<QColor> le_cor(QStringView texto);
