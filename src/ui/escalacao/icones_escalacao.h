#pragma once
// The small pictures of the line-up screen's squad list: selection state and condition (the morale
// faces are the main screen's).
#include "match/escalacao_humana.h"

#include <QPixmap>
#include <cstdint>
#include <filesystem>

// nxstatus 0..4: free, on the pitch, on the bench, unavailable, blocked.
QPixmap icone_status(std::int32_t nxstatus);
// Three yellows, suspension, injury or the star; the game folder's match icons when present.
QPixmap icone_condicao(condicao_jogador c, const std::filesystem::path& pasta);

#include "widgets/grade_ordenavel.h"

// A grid cell with a text, a sort value and a hint.
inline celula_grade celula(const QString& texto, const QVariant& ordem = {}, const QString& dica = {}) {
    celula_grade c;
    c.texto = texto;
    c.ordem = ordem;
    c.dica = dica;
    return c;
}
