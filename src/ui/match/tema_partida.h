#pragma once
// The look of the dialogs that stop a match for a person (injury, penalty, shootout): the dark green
// ground and style of the game's screens, the pictures they share (crests, the star mark, the match
// icons) and the pauses of their timed sequences.
#include "novo_jogo/tema_novo_jogo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

struct Mundo;
struct recursos_jogo;
class QLabel;

// The new-game screens' style sheet with the player lists of these dialogs.
QString folha_estilo_partida();

// A modal dialog of the match: the screens' ground and style, no close button (each dialog decides
// how it may be left).
class janela_partida : public QDialog {
    Q_OBJECT
  public:
    janela_partida(const recursos_jogo& recursos, QWidget* pai);

    // Shows the window application-modal and runs the event loop until `escolha_feita` is emitted (or
    // the window is destroyed). The window stays shown: the caller closes it when its moment is over.
    void espera_escolha();

  signals:
    void escolha_feita();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const recursos_jogo& recursos_;
};

QString nome_jogador_qt(const Mundo& m, std::int32_t jogador);
QString nome_clube_qt(const Mundo& m, std::int32_t clube);
// The name of the club's coach; empty for a club or coach outside the arrays.
QString nome_tecnico_do_clube(const Mundo& m, std::int32_t clube);

// A club's crest at `lado` pixels, or a plain shield in the club's colours when it has no picture.
QPixmap escudo_partida(const Mundo& m, std::int32_t clube, const std::filesystem::path& pasta, int lado);
// The star mark of star players.
QPixmap icone_estrela(int lado);
// A match icon of the game folder (img/<nome>.png), null when missing.
QPixmap icone_jogo(const std::filesystem::path& pasta, const QString& nome);

// A title label (objectName "titulo") and a subtitle (objectName "subtitulo") of the style sheet.
QLabel* rotulo_titulo(const QString& texto, QWidget* pai);
QLabel* rotulo_subtitulo(const QString& texto, QWidget* pai);
// The top row of a dialog: the title on the left and, on the right, a small "X" button (objectName
// "fechar", hint "Fechar") returned through `fechar` for the caller to connect.
QHBoxLayout* topo_com_fechar(const QString& titulo, QDialog* tela, QPushButton*& fechar);

// One step of a timed sequence: wait `espera_ms` after the previous step, then run `acao`.
struct passo_sequencia {
    int espera_ms = 0;
    std::function<void()> acao;
};

// Runs the steps in order on the event loop and returns after the last one; the pauses are multiplied
// by `ritmo` (0: every step as soon as the loop turns).
void executa_sequencia(const std::vector<passo_sequencia>& passos, double ritmo);
