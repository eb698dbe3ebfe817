#pragma once
// Where a top-level screen opens: inside the available area of the screen it is on (the desktop less its
// panels), whatever the screen's size and scale.
#include <QSize>

class QWidget;

// The area a window of the game may take on the screen of `janela` (the primary screen before it is
// shown), less the frame the window system draws around it.
QSize area_para_janela(const QWidget& janela);

// Gives `janela` the size `desejado`, smaller where the area of its screen is smaller, and centres it
// there. Call it once the screen's widgets exist.
void poe_na_tela(QWidget& janela, QSize desejado);
