#pragma once
// The small pictures of the main screen, drawn by the program: the shirt number of the status column,
// the condition marks (suspended, injured, three yellow cards, each with a star variant, and the star of
// a fit star player), the three morale faces, and the toolbar pictures. Each is drawn once and kept.
#include <QColor>
#include <QPixmap>
#include <cstdint>

// Conditions of the squad list's "condicao" column.
enum class marca_condicao { apto, suspenso, contundido, tres_amarelos };

QPixmap icone_numero(std::int32_t numero);
// Null for a fit player who is not a star.
QPixmap icone_condicao(marca_condicao c, bool estrela);
// Morale 1..3 (clamped).
QPixmap icone_moral(std::int32_t moral);
// The referee's whistle.
QPixmap icone_arbitro();
// Home (a small house) or away (a bus).
QPixmap icone_local(bool em_casa);

// Toolbar pictures by name: "opcoes", "calendario", "financas", "classificacao", "juniores", "estadio",
// "times", "procurar", "tecnicos", "campeoes", "emails".
QPixmap icone_barra(const QString& nome);
