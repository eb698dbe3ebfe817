#pragma once
// "Procurar jogador": the coach picks position, strength, age, value, characteristics, nationality, the
// start of a name, the side and a few flags, presses "Procurar" and gets every professional of the
// world who fits, with his club, figures and value. Clicking the "Passe" header orders the list by
// value, up and down in turn. The way from a result to its club's page is shown but not open yet. Esc
// or "X" closes the screen; it changes nothing in the world.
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

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QComboBox* combo(const char* nome);
    void clique_cabecalho(int coluna);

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
