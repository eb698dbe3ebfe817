#pragma once
// The archived report of one played match, a modal dialog: the header (crests and names, score with
// the shoot-out, venue, paying crowd and income), the statistics, every event of the match on the side
// of its club, and the kick-off line-up of one side drawn on the pitch. Clicking a club's name or crest
// draws that side's line-up; "Fechar >>" closes the dialog.
#include "match/escalacao_humana.h"
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>

class QLabel;
class QPushButton;
class QToolButton;
class campo_escalacao;
class rotulo_html;

class relatorio_partida : public janela_partida {
    Q_OBJECT
  public:
    relatorio_partida(const Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                      std::int32_t partida, QWidget* pai = nullptr);

    // Draws side 0 (home) or 1 (away) on the pitch; another value changes nothing.
    void mostra_lado(int lado);
    int lado() const { return lado_; }
    const escalacao_humana_& escalacao_mostrada() const { return escalacao_; }
    campo_escalacao* campo() const { return campo_; }

  private:
    const Mundo& m_;
    std::filesystem::path pasta_;
    std::int32_t partida_;
    int lado_ = -1;
    escalacao_humana_ escalacao_;
    QToolButton* clube_[2]{};
    QLabel* titulo_campo_ = nullptr;
    campo_escalacao* campo_ = nullptr;
};
