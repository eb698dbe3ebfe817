#pragma once
// "Sua caixa de emails": the messages of the coach's club (`clube_atual`), newest first, with the read
// mark, subject, sender and date. Selecting a message shows its body below the list and marks it read;
// a suspension's message asks whether to fine the player, once. "X", Esc or the window's close leave the
// screen; whoever opened it counts the unread messages again.
#include <QDialog>
#include <cstdint>

struct Mundo;
struct recursos_jogo;
class QLabel;
class QPushButton;
class QTableView;
class modelo_emails;

class tela_emails : public QDialog {
    Q_OBJECT
  public:
    tela_emails(Mundo& m, const recursos_jogo& recursos, QWidget* pai = nullptr);

    QTableView* lista() const { return lista_; }
    modelo_emails* modelo() const { return modelo_; }
    QLabel* assunto() const { return assunto_; }
    QLabel* corpo() const { return corpo_; }
    QWidget* caixa_multa() const { return caixa_multa_; }
    QPushButton* botao_sim() const { return sim_; }
    QPushButton* botao_nao() const { return nao_; }
    QLabel* resposta() const { return resposta_; }
    QPushButton* botao_fechar() const { return fechar_; }

    // The message shown below the list (index into the world's messages), -1 with none.
    std::int32_t email_aberto() const { return aberto_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void mostra(int linha);
    void responde(bool multar);

    Mundo& m_;
    const recursos_jogo& recursos_;
    std::int32_t aberto_ = -1;
    modelo_emails* modelo_ = nullptr;
    QTableView* lista_ = nullptr;
    QLabel* assunto_ = nullptr;
    QLabel* remetente_ = nullptr;
    QLabel* corpo_ = nullptr;
    QWidget* caixa_multa_ = nullptr;
    QPushButton* sim_ = nullptr;
    QPushButton* nao_ = nullptr;
    QLabel* resposta_ = nullptr;
    QPushButton* fechar_ = nullptr;
};
