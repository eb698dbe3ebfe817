#pragma once
// The small window "Inicializando o jogo..." shown while the world of a new game is built; its bar
// follows the construction's progress. The construction starts 500 ms after the window opens.
#include "database/varre_clubes.h"
#include "setup/novo_jogo.h"

#include <QDialog>
#include <QString>

struct sessao;
class QProgressBar;

class janela_inicializacao : public QDialog {
    Q_OBJECT
  public:
    // `varredura`: the scan the leagues were prepared from (nullptr: scanned again).
    janela_inicializacao(sessao& s, config_novo_jogo_ cfg, const lista_clubes_* varredura,
                         QWidget* pai = nullptr);

    QProgressBar* barra() const { return barra_; }
    // Opens the window and starts the timer.
    void inicia();
    // The construction itself (what the timer runs).
    void constroi();

  signals:
    void construido();
    void falhou(const QString& mensagem);

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent*) override;

  private:
    sessao& sessao_;
    config_novo_jogo_ cfg_;
    const lista_clubes_* varredura_;
    QProgressBar* barra_ = nullptr;
    bool rodou_ = false;
    bool pode_fechar_ = false;
};
