#pragma once
// The person's answers to the match's questions, with the game's modal screens: the injury dialog, the
// penalty screen (taker's choice and the kick shown) and the shootout screens (takers' order and the
// shootout shown). Questions whose screens the game does not have yet get the computer's answers.
//
// The core decides every outcome before it asks a screen to show it; these screens only show and collect
// the person's choice. Sounds go through the world's observer (`Mundo::observador`), which plays them when
// the game's sound option is on: the core asks for the opening sounds, the penalty screen for the sound
// of its outcome line as that line appears.
#include "match/decisoes.h"

#include <QPointer>
#include <filesystem>
#include <functional>

struct recursos_jogo;
class QWidget;
class tela_penalti;
class tela_leilao;

class decisoes_qt : public decisoes_computador {
  public:
    // `pai` owns the dialogs' windows (they are centred on it); `pasta` is the game folder (crests, icons).
    decisoes_qt(const recursos_jogo& recursos, std::filesystem::path pasta, QWidget* pai = nullptr);
    ~decisoes_qt() override;
    decisoes_qt(const decisoes_qt&) = delete;
    decisoes_qt& operator=(const decisoes_qt&) = delete;

    // The screens' pauses are multiplied by this (1: the game's own; 0: none, for tests).
    void define_ritmo(double ritmo) { ritmo_ = ritmo; }
    double ritmo() const { return ritmo_; }

    // Called with each screen just before it waits for the person or starts showing (tests drive and
    // photograph the screens through it).
    void define_ao_abrir(std::function<void(QWidget&)> f) { ao_abrir_ = std::move(f); }

    // Called when a shootout is about to be shown (before the takers' order or the shootout screen): the
    // match-day screen shows "Desempate por Penaltis".
    void define_ao_desempate(std::function<void()> f) { ao_desempate_ = std::move(f); }

    std::int32_t substituto_lesao(const Mundo& m, const pedido_lesao_& p) override;
    std::int32_t batedor_penalti(const Mundo& m, const pedido_batedor_& p) override;
    void mostra_penalti(const Mundo& m, const lance_penalti_& l) override;
    std::vector<std::int32_t> ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p) override;
    void mostra_disputa(const Mundo& m, const disputa_penaltis_& d) override;

    // The market's questions at this computer: another human coach's consent to sell his player, and
    // the raise a player asks to move.
    bool aceita_venda(const Mundo& m, const pedido_venda_& p) override;
    bool aceita_salario(const Mundo& m, const pedido_salario_& p) override;
    // The offer and loan dialogs of the main screen ("Proposta de compra", "Proposta de empréstimo").
    bool aceita_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p) override;
    bool aceita_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p) override;

    // The coach's career: the job offers, the firing notice and the day's changes of coach.
    std::int32_t escolhe_convite(const Mundo& m, const pedido_convites_& p) override;
    void mostra_demissao(const Mundo& m, const aviso_demissao_& a) override;
    void mostra_trocas_tecnicos(const Mundo& m, const std::vector<troca_tecnico_>& trocas) override;

    // The penalty screen left open between the taker's choice and the kick, if any.
    tela_penalti* penalti_aberto() const;

    // -- auctions: one screen stays open from the first bidder's turn to the result --
    std::int64_t lance_leilao(const Mundo& m, const pedido_lance_& p) override;
    void mostra_leilao(const Mundo& m, const aviso_leilao_& a) override;
    tela_leilao* leilao_aberto() const;

    // -- friendlies --
    // "Amistosos de Pré-temporada": "Deseja marcar amistosos de pré-temporada?" with "Sim" / "Não".
    bool marca_amistosos_pretemporada(const Mundo& m) override;
    // The friendlies screen of the club (pre-season mode or not), modal; the person books through it.
    void marca_amistosos(Mundo& m, const pedido_amistosos_& p) override;
    // "Confirmação de amistoso".
    bool confirma_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p) override;

  private:
    void fecha_penalti();
    void fecha_leilao();
    // The auction screen of `jogador`, opened when none is.
    tela_leilao& tela_do_leilao(const Mundo& m, std::int32_t jogador, std::int32_t vendedor,
                                std::int64_t preco_inicial);
    void avisa(QWidget& tela);

    const recursos_jogo& recursos_;
    std::filesystem::path pasta_;
    QPointer<QWidget> pai_;
    double ritmo_ = 1.0;
    QPointer<tela_penalti> penalti_;
    QPointer<tela_leilao> leilao_;
    std::function<void(QWidget&)> ao_abrir_;
    std::function<void()> ao_desempate_;
};
