#pragma once
// Capital letters and digits drawn as strokes, for crests and emblems. Drawing them as lines keeps the
// pictures the same on every machine, whatever fonts it has.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <string_view>

// Draws the text (A-Z, 0-9; other characters are skipped) centred in `area`, as large as fits, with
// strokes of `espessura` pixels.
void desenha_letras(QPainter& p, const QRectF& area, std::string_view texto, const QColor& cor,
                    double espessura);
