#pragma once
// Whether a grid shows every column whole: each visible column inside the viewport (no sideways
// scrolling), as wide as its widest cell asks for and as its bold header text (the sorted column also
// with room for the sort mark). Column `elastica`, the name that takes what the others leave, may shorten
// the longest names (with "...") but keeps a readable width.
#include "widgets/grade_ordenavel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>
#include <gtest/gtest.h>

inline void espera_colunas_inteiras(const grade_ordenavel& g, const QString& onde, int elastica = -1) {
    const QHeaderView* cabecalho = g.horizontalHeader();
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    const QFontMetrics medida(negrito);
    EXPECT_FALSE(g.horizontalScrollBar()->isVisible()) << qPrintable(onde);
    int visiveis = 0;
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        if (g.isColumnHidden(c)) continue;
        ++visiveis;
        const QString titulo = g.model()->headerData(c, Qt::Horizontal).toString();
        int pede = std::max(static_cast<const QAbstractItemView&>(g).sizeHintForColumn(c),
                            medida.horizontalAdvance(titulo) + 6);
        if (c == cabecalho->sortIndicatorSection()) pede = std::max(pede, cabecalho->sectionSizeHint(c));
        if (c == elastica) pede = std::min(pede, 100);
        EXPECT_GE(g.columnWidth(c), pede)
            << qPrintable(onde) << ": coluna " << c << " \"" << qPrintable(titulo) << "\"";
        EXPECT_LE(g.columnViewportPosition(c) + g.columnWidth(c), g.viewport()->width())
            << qPrintable(onde) << ": coluna " << c << " \"" << qPrintable(titulo) << "\" fora da vista";
    }
    EXPECT_GT(visiveis, 0) << qPrintable(onde);
}
