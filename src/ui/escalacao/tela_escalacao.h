#pragma once
// The line-up and tactics screen: the squad list, eleven shirts on a drawn pitch and seven on the bench,
// the automatic selection of ten formations, the three tactics, captain, set-piece taker, shirt set, the
// default line-up and the saved tactics. "Jogar >>" stores the club's line-up record and accepts the
// dialog; "<< Administrar Time " and closing reject it without storing one.
#include "match/escalacao_humana.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>

struct sessao;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class campo_escalacao;
class lista_escalacao;
class rotulo_html;

// The screen's own notices for drops that change nothing (shown in the line under the pitch).
inline constexpr char aviso_solte_na_camisa[] = "Solte o jogador sobre uma das camisas.";
inline constexpr char aviso_solte_no_campo[] = "Solte a camisa sobre um dos pontos marcados no campo.";
inline constexpr char aviso_goleiro_fixo[] = "A camisa do goleiro não sai do gol.";
inline constexpr char aviso_reserva_fixo[] = "A camisa de um reserva só troca de lugar com outra camisa.";
inline constexpr char aviso_nao_escalavel[] = "Este jogador não pode ser escalado.";
inline constexpr char aviso_faltam_titulares[] =
    "Não há jogadores disponíveis para todas as camisas titulares: arraste um jogador para cada "
    "camisa vazia.";

class tela_escalacao : public QDialog {
    Q_OBJECT
  public:
    // The line-up screen for `clube` (the club of the coach whose turn it is).
    tela_escalacao(sessao& s, std::int32_t clube, QWidget* pai = nullptr);

    const escalacao_humana_& estado() const { return estado_; }

    // What the drops do; the drag handlers call these with the dropped player or shirt.
    // A squad row of player `jogador` dropped on place 1..18.
    bool solta_linha(std::int32_t jogador, std::int32_t lugar);
    // Shirt `origem` dropped on shirt `destino` (places 1..18): their players swap.
    bool solta_camisa(std::int32_t origem, std::int32_t destino);
    // Pitch shirt `lugar` (2..11) dropped on the pitch at `ponto` (pitch widget coordinates).
    bool solta_no_campo(std::int32_t lugar, QPoint ponto);

    // "Seleção tática automática": formation 1..10 (the combo's item f).
    void escolhe_formacao(std::int32_t f);
    // "Completar escalação": the empty places filled by the automatic selection's rule, the players
    // already placed kept.
    void completa();
    // "Jogar >>": true when the line-up was stored and the dialog accepted.
    bool jogar();
    // "<< Administrar Time ".
    void administrar();

    // The notice under the pitch ("" when none).
    QString aviso() const;
    // The line that names the empty shirts and the tired starters ("" when there are none).
    QString situacao() const;

    // Index in m.escalacoes of the record "Jogar >>" stored, -1 before.
    std::int32_t escalacao_gravada() const { return gravada_; }
    // The message box of the last refusal, while it is open.
    QWidget* mensagem() const { return mensagem_; }
    // Called with the saved-tactics dialog before it runs (tests drive and close it).
    void define_ao_abrir_taticas(std::function<void(QDialog&)> f) { ao_abrir_taticas_ = std::move(f); }
    // "Táticas salvas": the dialog, shown modal.
    void abre_taticas();

    // Closing the screen: the default line-up is stored when "Escalação padrão" is on; nothing else.
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void monta();
    void preenche_lista();
    void atualiza_lugares();
    void mostra_dica_linha();
    void mostra_adversario();
    void monta_camisas();
    void recusa(const QString& texto);
    void troca_camisa(int conjunto);
    void atualiza_status_lista();
    void preenche_status_lista();
    void avisa(const QString& texto);
    void mostra_situacao();

    sessao& s_;
    escalacao_humana_ estado_;
    std::int32_t gravada_ = -1;
    lista_escalacao* lista_ = nullptr;
    campo_escalacao* campo_ = nullptr;
    QLabel* dica_ = nullptr;
    QLabel* formacao_ = nullptr;
    QLabel* aviso_ = nullptr;
    QLabel* situacao_ = nullptr;
    QPushButton* completar_ = nullptr;
    QComboBox* automatica_ = nullptr;
    QComboBox* estilo_ = nullptr;
    QComboBox* foco_ = nullptr;
    QComboBox* marcacao_ = nullptr;
    QComboBox* batedor_ = nullptr;
    QComboBox* capitao_ = nullptr;
    QCheckBox* padrao_ = nullptr;
    QButtonGroup* camisas_ = nullptr;
    rotulo_html* adversario_ = nullptr;
    QLabel* escudo_ = nullptr;
    QPointer<QWidget> mensagem_;
    std::function<void(QDialog&)> ao_abrir_taticas_;
};
