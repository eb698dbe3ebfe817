#pragma once
// The window that closes the new-game flow until the main screen exists: the human coaches with their
// clubs, and the first playing day of the season (date, weekday, what is played and each human club's
// match). Closing it returns to the start screen.
#include "novo_jogo/tema_novo_jogo.h"

#include <cstdint>

struct sessao;
class QTableWidget;
class QLabel;
class QPushButton;

class tela_primeiro_dia : public tela_fundo {
    Q_OBJECT
  public:
    // `primeiro`: the season's first playing day (otherwise the next day of the season).
    explicit tela_primeiro_dia(sessao& s, QWidget* pai = nullptr, bool primeiro = true);

    QTableWidget* tabela() const { return tabela_; }
    QLabel* rotulo_dia() const { return dia_; }
    QPushButton* botao_jogar() const { return jogar_; }

    // What a calendar kind plays ("Campeonato nacional", ...).
    static QString descricao_tipo(std::int32_t tipo);

  signals:
    void fechada();
    // "Jogar rodada": the day is to be played.
    void jogar_rodada();

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    sessao& sessao_;
    QTableWidget* tabela_ = nullptr;
    QLabel* dia_ = nullptr;
    QPushButton* jogar_ = nullptr;
    bool fechada_ = false;
};
