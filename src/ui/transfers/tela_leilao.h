#pragma once
// "Venda de jogador em leilão": the auctioned player's card (club, crest, name, position and side,
// strength, characteristics, age, energy, salary, nationality, status, start price). The human coaches
// who may bid take their turns on it one after another, typing a bid in thousands; then it shows how the
// auction ended for a moment and closes itself. The core decides the outcome: the screen shows the turn
// it is given and collects the bid.
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>

struct Mundo;
struct pedido_lance_;
struct aviso_leilao_;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

class tela_leilao : public janela_partida {
    Q_OBJECT
  public:
    tela_leilao(const Mundo& m, std::int32_t jogador, std::int32_t vendedor, std::int64_t preco_inicial,
                const recursos_jogo& recursos, const std::filesystem::path& pasta, QWidget* pai = nullptr);

    std::int32_t jogador() const { return indice_; }

    // One coach's turn: his line, an empty bid field and "Ofertar". A coach whose cash is negative
    // cannot bid: the screen says so.
    void prepara_lance(const Mundo& m, const pedido_lance_& p);
    // Waits for an accepted bid and gives it in whole units (0 for a coach with negative cash, after a
    // pause of `ritmo` times the game's).
    std::int64_t espera_lance(double ritmo);

    // The result line; `mostra_resultado` keeps it 2.5 s (times `ritmo`) and hides the screen.
    void prepara_resultado(const aviso_leilao_& a);
    void mostra_resultado(double ritmo);

    // "Ofertar": a bid above a positive cash is refused and the coach types again.
    void oferta();

    QLabel* cabecalho() const { return cabecalho_; }
    QLabel* dados() const { return dados_; }
    QLabel* situacao() const { return situacao_; }
    QLabel* licitante() const { return licitante_; }
    QLineEdit* campo_lance() const { return lance_; }
    QPushButton* botao_ofertar() const { return ofertar_; }
    QLabel* aviso() const { return aviso_; }
    QLabel* resultado() const { return resultado_; }

  public slots:
    // The auction runs to its end: the window is not left half way.
    void reject() override {}

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void campo_mudou();

    std::int32_t indice_ = -1;
    std::int64_t caixa_ = 0;
    std::int64_t lance_aceito_ = 0;
    bool em_lance_ = false;

    QLabel* cabecalho_ = nullptr;
    QLabel* dados_ = nullptr;
    QLabel* situacao_ = nullptr;
    QWidget* painel_lance_ = nullptr;
    QLabel* licitante_ = nullptr;
    QLineEdit* lance_ = nullptr;
    QPushButton* ofertar_ = nullptr;
    QLabel* aviso_ = nullptr;
    QLabel* resultado_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
};
