#pragma once
// "Procurar jogador": the coach picks position, strength, age, value, characteristics, nationality, the
// start of a name, the side and a few flags, presses "Procurar" and gets every professional of the
// world who fits, with his club, figures and value. Clicking the "Passe" header orders the list by
// value, up and down in turn. "Ver clube do jogador", or a double-click on a row, asks for the club
// browser on the player's club (`ver_clube`). Esc or "X" closes the screen; it changes nothing in the
// world.
#include <QDialog>
#include <cstdint>

#include "transfers/busca_jogador.h"

struct Mundo;
struct recursos_jogo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class modelo_busca;

class tela_busca : public QDialog {
    Q_OBJECT
  public:
    tela_busca(const Mundo& m, const recursos_jogo& recursos, QWidget* pai = nullptr);

    // The criteria as the controls stand.
    criterios_ criterios() const;
    // Runs the search ("Procurar").
    void procura();

    modelo_busca* modelo() const { return modelo_; }
    QTableView* lista() const { return lista_; }
    QLabel* resultado() const { return resultado_; }
    QPushButton* botao_ver_clube() const { return ver_clube_; }

  signals:
    // The coach wants to see the club of the chosen player, with that player selected.
    void ver_clube(std::int32_t clube, std::int32_t jogador);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QComboBox* combo(const char* nome);
    void clique_cabecalho(int coluna);
    // The player of the selected row, -1 with none.
    std::int32_t jogador_escolhido() const;
    void pede_clube();

    const Mundo& m_;
    const recursos_jogo& recursos_;
    QComboBox* posicao_ = nullptr;
    QComboBox* forca_ = nullptr;
    QComboBox* idade_ = nullptr;
    QComboBox* valor_ = nullptr;
    QComboBox* caract1_ = nullptr;
    QComboBox* caract2_ = nullptr;
    QComboBox* nacionalidade_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QComboBox* lado_ = nullptr;
    QCheckBox* so_venda_ = nullptr;
    QCheckBox* so_emprestimo_ = nullptr;
    QCheckBox* so_estrela_ = nullptr;
    QCheckBox* so_pais_ = nullptr;
    QComboBox* pais_clube_ = nullptr;
    QPushButton* procurar_ = nullptr;
    QLabel* resultado_ = nullptr;
    modelo_busca* modelo_ = nullptr;
    QTableView* lista_ = nullptr;
    QPushButton* ver_clube_ = nullptr;
    QPushButton* fechar_ = nullptr;
    bool crescente_ = false; // the order the next click on "Passe" gives
};
