#pragma once
// "Ver todos os times": the tree of the world's clubs by country and division; for the chosen club its
// crest, name, coach, reputation, division and position, the board's and fans' confidence, and its
// squad; the human club's cash; and, for a player of another club, "Comprar" (a listed player at his
// asking price, once the coach has confirmed the price), "Fazer uma oferta" and "Pegar por empréstimo" (a
// player offered for loan), as the market's rules allow them. The outcome of each move is told in a message
// box; after a purchase or a loan the screen shows the new squad and cash and says so with `elenco_mudou`.
// Esc or "X" closes it.
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "transfers/compra.h"

struct Mundo;
struct recursos_jogo;
class decisoes;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class dialogo_oferta;
class grade_clube;

class tela_clubes : public QDialog {
    Q_OBJECT
  public:
    // `comprador` is the human club at the screen; `d` answers the questions a purchase puts to the
    // people at this computer.
    tela_clubes(Mundo& m, std::int32_t comprador, decisoes& d, const recursos_jogo& recursos,
                std::filesystem::path pasta, QWidget* pai = nullptr);

    // Shows `clube` (nothing changes for a club outside the tree) and selects `jogador` when he is in
    // its squad.
    void mostra_clube(std::int32_t clube, std::int32_t jogador = -1);
    std::int32_t clube() const { return clube_; }
    std::int32_t jogador_selecionado() const { return jogador_; }
    void seleciona(std::int32_t jogador);

    // The three moves for the selected player.
    void compra();
    void faz_oferta();
    void pega_emprestado();

    QTreeWidget* arvore() const { return arvore_; }
    grade_clube* grade() const { return grade_; }
    QLabel* nome_clube() const { return nome_; }
    QLabel* aviso_elenco() const { return aviso_; }
    QPushButton* botao_comprar() const { return comprar_; }
    QPushButton* botao_oferta() const { return oferta_; }
    QPushButton* botao_emprestimo() const { return emprestimo_; }

    // Tests drive the offer dialog through this, called just before it waits for the person.
    void define_ao_abrir_oferta(std::function<void(dialogo_oferta&)> f) { ao_abrir_oferta_ = std::move(f); }
    // And the question "Comprar <player> por $<price>?" that "Comprar" asks before any money moves
    // (called once it is shown; buttons "sim" and "nao").
    void define_ao_confirmar_compra(std::function<void(QMessageBox&)> f) {
        ao_confirmar_compra_ = std::move(f);
    }

  signals:
    // A player joined the human club: its squad and cash changed.
    void elenco_mudou();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void monta_arvore();
    QWidget* monta_painel();
    QWidget* monta_icones();
    void clube_escolhido();
    void jogador_escolhido();
    void atualiza_caixa();
    void conclui(const resultado_compra_& r);

    Mundo& m_;
    std::int32_t comprador_ = -1;
    decisoes& decisoes_;
    const recursos_jogo& recursos_;
    std::filesystem::path pasta_;
    std::int32_t clube_ = -1;
    std::int32_t jogador_ = -1;
    std::vector<QTreeWidgetItem*> itens_; // tree entry of each club index, null for clubs not listed

    QTreeWidget* arvore_ = nullptr;
    QLabel* escudo_ = nullptr;
    QLabel* nome_ = nullptr;
    QLabel* tecnico_ = nullptr;
    QLabel* reputacao_ = nullptr;
    QLabel* divisao_ = nullptr;
    QProgressBar* cd_ = nullptr;
    QProgressBar* ct_ = nullptr;
    QLabel* caixa_ = nullptr;
    QLabel* aviso_ = nullptr;
    grade_clube* grade_ = nullptr;
    QPushButton* comprar_ = nullptr;
    QPushButton* oferta_ = nullptr;
    QPushButton* emprestimo_ = nullptr;
    QPushButton* fechar_ = nullptr;
    std::function<void(dialogo_oferta&)> ao_abrir_oferta_;
    std::function<void(QMessageBox&)> ao_confirmar_compra_;
};
