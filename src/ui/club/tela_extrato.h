#pragma once
// "Finanças do Time": the club's season statement, money in ("Entradas:") and money out ("Saídas:")
// line by line with their sub-totals, the season's balance, the week's interest and salaries and the
// cash.
#include "match/tema_partida.h"

#include <cstdint>

struct Mundo;
class QLabel;

class tela_extrato : public janela_partida {
    Q_OBJECT
  public:
    tela_extrato(const Mundo& m, std::int32_t clube, const recursos_jogo& recursos, QWidget* pai = nullptr);

    // The amount shown under that objectName ("valor_ingressos", "subtotal_entradas", "saldo",
    // "juros_semanais", "dinheiro_caixa"...), nullptr when absent.
    QLabel* valor(const QString& nome) const;
};
