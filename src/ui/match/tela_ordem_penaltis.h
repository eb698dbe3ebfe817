#pragma once
// The takers' order of a shootout, asked of a human side: players on the pitch on the left, the order
// being built on the right. "Iniciar disputa >>" is enabled once nobody is left on the left, which holds
// from the start when the side has nobody on the pitch (the order is then empty).
#include "match/tema_partida.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct Mundo;
struct pedido_ordem_penaltis_;
class grade_ordenavel;
class QPushButton;

class tela_ordem_penaltis : public janela_partida {
    Q_OBJECT
  public:
    tela_ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p, const recursos_jogo& recursos,
                        const std::filesystem::path& pasta, QWidget* pai = nullptr);

    const std::vector<std::int32_t>& disponiveis() const { return disponiveis_; }
    const std::vector<std::int32_t>& ordem() const { return ordem_; }

    // "Adicionar >>": the selected available player goes to the end of the order.
    void adiciona_selecionado();
    // "Escolha automática": the remaining players, from the bottom of the list upwards.
    void escolha_automatica();

    grade_ordenavel* lista_disponiveis() const { return lista_disponiveis_; }
    grade_ordenavel* lista_ordem() const { return lista_ordem_; }
    QPushButton* botao_adicionar() const { return adicionar_; }
    QPushButton* botao_automatica() const { return automatica_; }
    QPushButton* botao_iniciar() const { return iniciar_; }

  public slots:
    void reject() override {}

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void atualiza();

    const Mundo& mundo_;
    std::int32_t escalacao_ = -1;
    std::vector<std::int32_t> disponiveis_;
    std::vector<std::int32_t> ordem_;
    grade_ordenavel* lista_disponiveis_ = nullptr;
    grade_ordenavel* lista_ordem_ = nullptr;
    QPushButton* adicionar_ = nullptr;
    QPushButton* automatica_ = nullptr;
    QPushButton* iniciar_ = nullptr;
};
