#pragma once
// "Marcar amistoso" (from the main screen, F9) and "Marcar amistosos pré-temporada" (at a new game and a new
// season): the friendly days offered to the club, every club and national team of the world as opponent,
// the venue, and the booking, which asks "Confirmação de amistoso" and tells how it went. The club's
// friendlies booked so far are listed below. "X" closes the screen.
//
// "Confirmação de amistoso": the fee the opponent asks and that it is taken at once, or, against another
// human coach's club, his agreement (his name above the question, so that the other coach answers at the
// shared computer); "Sim" books, "Não" gives up.
#include "match/decisoes.h"
#include "match/tema_partida.h"
#include "transfers/dialogos_compra.h"

#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <memory>

struct Mundo;
struct recursos_jogo;
class decisoes_qt;
class QLabel;
class QLineEdit;
class QListWidget;
class QMessageBox;
class QPushButton;
class QRadioButton;

class dialogo_confirmacao_amistoso : public dialogo_mercado {
    Q_OBJECT
  public:
    dialogo_confirmacao_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p,
                                 const recursos_jogo& recursos, const std::filesystem::path& pasta,
                                 QWidget* pai = nullptr);
};

class tela_amistosos : public janela_partida {
    Q_OBJECT
  public:
    tela_amistosos(Mundo& m, std::int32_t clube, bool pre_temporada, const recursos_jogo& recursos,
                   std::filesystem::path pasta, QWidget* pai = nullptr);
    ~tela_amistosos() override;

    // Who confirms the bookings (the confirmation dialog); tests reach its dialogs through it.
    decisoes_qt& decisoes() { return *decisoes_; }

    QListWidget* lista_datas() const { return datas_; }
    QListWidget* lista_adversarios() const { return adversarios_; }
    QListWidget* lista_marcados() const { return marcados_; }
    QLineEdit* filtro() const { return filtro_; }
    QRadioButton* botao_fora() const { return fora_; }
    QRadioButton* botao_em_casa() const { return em_casa_; }
    QPushButton* botao_marcar() const { return marcar_; }
    QPushButton* botao_fechar() const { return fechar_; }
    QLabel* rotulo_cota() const { return cota_; }
    QLabel* rotulo_inicio() const { return inicio_; }
    // The last message shown ("amistoso marcado", a refusal), while it is open.
    QMessageBox* mensagem() const { return mensagem_; }

    // Selects the row of a slot / an opponent (false when not offered).
    bool escolhe_data(std::int32_t dia);
    bool escolhe_adversario(std::int32_t clube);

    // "Marcar amistoso".
    void marca();

  signals:
    // A fee was paid: the main screen redraws its cash.
    void caixa_mudou();

  private:
    void monta_datas();
    void monta_adversarios();
    void filtra();
    void atualiza();
    void monta_marcados();
    void avisa(const QString& texto);
    std::int32_t dia_escolhido() const;
    std::int32_t adversario_escolhido() const;

    Mundo& m_;
    std::int32_t clube_;
    bool pre_temporada_;
    std::filesystem::path pasta_;
    std::unique_ptr<decisoes_qt> decisoes_;
    QListWidget* datas_ = nullptr;
    QListWidget* adversarios_ = nullptr;
    QListWidget* marcados_ = nullptr;
    QLineEdit* filtro_ = nullptr;
    QRadioButton* fora_ = nullptr;
    QRadioButton* em_casa_ = nullptr;
    QPushButton* marcar_ = nullptr;
    QPushButton* fechar_ = nullptr;
    QLabel* cota_ = nullptr;
    QLabel* inicio_ = nullptr;
    QPointer<QMessageBox> mensagem_;
};
