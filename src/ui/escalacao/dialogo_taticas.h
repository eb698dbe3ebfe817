#pragma once
// "Táticas salvas": the tactics this coach saved for this club, with "Salvar tática atual", "Carregar",
// "Excluir" and "<< Voltar".
#include "match/escalacao_humana.h"

#include <QDialog>

struct Mundo;
struct recursos_jogo;
class QLabel;
class QLineEdit;
class grade_ordenavel;

class dialogo_taticas : public QDialog {
    Q_OBJECT
  public:
    dialogo_taticas(Mundo& m, escalacao_humana_& e, const recursos_jogo& recursos, QWidget* pai = nullptr);

    // A tactic was loaded into the line-up (the screen redraws).
    bool carregou() const { return carregou_; }

    void salvar();
    void carregar();
    void excluir();

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void preenche();
    std::int32_t indice_selecionado() const;

    Mundo& m_;
    escalacao_humana_& e_;
    const recursos_jogo& recursos_;
    grade_ordenavel* lista_ = nullptr;
    QLineEdit* nome_ = nullptr;
    QLabel* aviso_ = nullptr;
    bool carregou_ = false;
};
