#pragma once
// One match day on screen: the day's groups in order — live on `tela_rodada` when a human club plays in
// the group, in the quick flow otherwise — then the day is closed and `tela_resultados` shows it until
// "Continuar >>" runs `avanca_dia`. Human clubs play with the line-up their coach confirmed.
#include "match/rodada.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

struct sessao;
class decisoes_qt;
class observador_som;

class fluxo_rodada : public QObject {
    Q_OBJECT
  public:
    explicit fluxo_rodada(sessao& s, QObject* pai = nullptr);
    ~fluxo_rodada() override;

    // Prepares (`prepara_dia_com_humanos`, unless `preparar` is false because `avanca_dia` already
    // prepared a day without humans) and plays the current day.
    void inicia(bool preparar = true);

    tela_rodada* tela_jogo() const { return rodada_; }
    tela_resultados* tela_fim() const { return resultados_; }
    decisoes_qt* decisoes() const { return decisoes_.get(); }

  signals:
    // "Continuar >>" moved the game to its next day.
    void dia_encerrado(const avanco_dia_& avanco);

  private:
    void proximo_grupo();
    void encerra();

    sessao& sessao_;
    std::unique_ptr<decisoes_qt> decisoes_;
    std::unique_ptr<observador_som> observador_;
    std::vector<grupo_do_dia_> grupos_;
    std::size_t atual_ = 0;
    QPointer<tela_rodada> rodada_;
    QPointer<tela_resultados> resultados_;
};

// The human club has a line-up of its own for today (the day's line-ups are emptied between days).
bool tem_escalacao_do_dia(const Mundo& m, std::int32_t clube);

// The day's preparation of every club of the day. A human club playing today keeps the line-up its
// coach confirmed; one without a line-up of its own today gets the computer coach's choice.
void prepara_dia_com_humanos(Mundo& m);
