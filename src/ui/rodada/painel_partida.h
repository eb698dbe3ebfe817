#pragma once
// The results screen's panel of one played match, read from the archive: the header (crests, names,
// score with the shoot-out, venue, paying crowd with its sectors as a hint, income), "Estatísticas",
// the tactics of both sides, the goals on the side of the club they count for, "Cartões" per side, and
// both line-ups with their ratings and the chains of substitutes.
#include <QFrame>
#include <cstdint>
#include <filesystem>

struct Mundo;
class QLabel;
class rotulo_html;

class painel_partida : public QFrame {
    Q_OBJECT
  public:
    painel_partida(const Mundo& m, std::filesystem::path pasta, QWidget* pai = nullptr);

    // Shows archived match `partida`; an index outside the archive clears the panel.
    void mostra(std::int32_t partida);
    std::int32_t partida() const { return partida_; }

  private:
    void limpa();
    rotulo_html* novo_html(const char* nome);

    const Mundo& m_;
    std::filesystem::path pasta_;
    std::int32_t partida_ = -1;
    QLabel* escudo_[2]{};
    QLabel* nome_[2]{};
    QLabel* placar_ = nullptr;
    QLabel* penaltis_ = nullptr;
    QLabel* local_ = nullptr;
    QLabel* publico_ = nullptr;
    QLabel* renda_ = nullptr;
    QLabel* estatisticas_[5][3]{}; // home value, label, away value
    QLabel* taticas_[3][3]{};
    rotulo_html* gols_ = nullptr;
    rotulo_html* cartoes_[2]{};
    QLabel* titulo_escalacao_[2]{};
    rotulo_html* escalacao_[2]{};
};
