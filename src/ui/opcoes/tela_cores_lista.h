#pragma once
// "Cores de fundo da Lista": the background colours of the player lists for goalkeepers, full-backs,
// centre-backs, midfielders and forwards. A swatch opens the colour chooser; "Cores Padrão" puts back
// the game's own colours. Every change goes at once to the game in progress and to the options file.
#include "opcoes/amostra_cor.h"

#include <QDialog>
#include <array>
#include <cstdint>

struct sessao;
class QPushButton;

class tela_cores_lista : public QDialog {
    Q_OBJECT
  public:
    static constexpr int num_cores = 5;

    explicit tela_cores_lista(sessao& s, QWidget* pai = nullptr);

    // Who answers a swatch click (the system colour chooser unless a test puts another).
    void define_escolhedor_cor(escolhedor_cor f) { escolhedor_ = std::move(f); }
    amostra_cor* amostra(int posicao) const;
    QPushButton* botao_padrao() const { return padrao_; }
    QPushButton* botao_fechar() const { return fechar_; }

    // Opens the chooser for the colour of position 0..4.
    void escolhe(int posicao);
    // "Cores Padrão".
    void restaura_padrao();
    // A colour was changed while the window was open.
    bool mudou() const { return mudou_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void define(int posicao, std::int32_t cor);

    sessao& sessao_;
    escolhedor_cor escolhedor_ = escolhe_cor_sistema;
    std::array<amostra_cor*, num_cores> amostras_{};
    QPushButton* padrao_ = nullptr;
    QPushButton* fechar_ = nullptr;
    bool mudou_ = false;
};
