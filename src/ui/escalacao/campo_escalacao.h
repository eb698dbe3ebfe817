#pragma once
// The drawn pitch of the line-up screen: the 25 pitch slots, the eleven pitch shirts and the seven bench
// shirts, each with its two-line label. Squad rows and shirts are dragged onto shirts; a pitch shirt
// dropped on the grass moves to the slot under the drop point. The widget only reports the drops; the
// screen applies the rules and redraws.
#include "match/escalacao_humana.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <functional>

struct Mundo;

// Drag contents: a squad row carries the player index, a shirt its place 1..18.
inline constexpr char mime_jogador[] = "application/x-quintavo-jogador";
inline constexpr char mime_lugar[] = "application/x-quintavo-lugar";

class campo_escalacao : public QWidget {
    Q_OBJECT
  public:
    static constexpr int largura_campo = 520;
    static constexpr int altura_campo = 560;
    static constexpr int altura_banco = 104;
    static constexpr int lado_quadrado = 42; // drop square of a slot
    static constexpr int largura_nome = 155; // a wider name is shortened

    campo_escalacao(const Mundo& m, const escalacao_humana_& e, QWidget* pai = nullptr);

    // The picture of the shirt set (null: a shirt drawn in the two colours).
    void define_camisa(const QPixmap& camisa, const QColor& cor1, const QColor& cor2);

    // Centre of pitch slot 1..25 and of bench place 12..18, in widget coordinates.
    static QPoint centro_slot(std::int32_t slot);
    static QPoint centro_banco(std::int32_t lugar);
    // The first of the 25 slots whose 42 x 42 square contains `ponto`; 0 for none.
    static std::int32_t slot_no_ponto(QPoint ponto);
    // Where the shirt of place 1..18 is drawn (empty rect for a place without a slot).
    QRect retangulo_lugar(std::int32_t lugar) const;
    // The shirt under `ponto`, 0 for none (pitch shirts drawn last come first).
    std::int32_t lugar_no_ponto(QPoint ponto) const;

    // The two lines of a shirt's label and whether it is drawn as improvised.
    QString linha_nome(std::int32_t lugar) const;
    QString linha_posicao(std::int32_t lugar) const;

    QSize sizeHint() const override;

    // The pitch of a match being played: only places holding a player are drawn and picked (a player
    // sent off leaves no shirt behind, a bench player who came on leaves the bench), and the guides of
    // the free slots are not drawn, since shirts are not moved there.
    void define_so_ocupados(bool ligado);
    // The hint of a shirt; without one, the hint of an improvised player.
    void define_dica(std::function<QString(std::int32_t lugar)> dica);
    QString dica(std::int32_t lugar) const;
    // A drawing only (the archived match report): no drags or drops, no bench, empty places not drawn,
    // and a shirt's second line shows the slot letter alone.
    void define_somente_leitura(bool ligado);
    bool somente_leitura() const { return somente_leitura_; }

  signals:
    // Player p's squad row dropped on place 1..18 (0: on no shirt).
    void linha_solta(std::int32_t jogador, std::int32_t lugar);
    // Shirt `origem` dropped on another shirt.
    void camisa_solta(std::int32_t origem, std::int32_t destino);
    // Shirt `lugar` dropped on no shirt, at `ponto`.
    void camisa_no_campo(std::int32_t lugar, QPoint ponto);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void pinta_gramado(QPainter& p) const;
    void pinta_camisa(QPainter& p, std::int32_t lugar) const;
    // The shirt picture at its drawn size, full or faded (kept until the shirt set changes).
    const QPixmap& imagem_camisa(bool vazia) const;
    // Empty places and tired starters are marked on the line-up screen's pitch only.
    bool marca_estado() const;

    const Mundo& m_;
    const escalacao_humana_& e_;
    QPixmap camisa_;
    mutable QPixmap cheia_, fraca_; // the shirt at its drawn size, full and faded
    QFont fonte_;                   // of the labels
    QFontMetrics metricas_;
    QColor cor1_{Qt::white}, cor2_{Qt::darkGray};
    QPoint inicio_arrasto_;
    std::int32_t lugar_arrastado_ = 0;
    bool so_ocupados_ = false;
    std::function<QString(std::int32_t)> dica_;
    bool somente_leitura_ = false;
};

// A shirt drawn in two colours (body, sleeves and collar), `lado` pixels square.
QPixmap camisa_desenhada(const QColor& cor1, const QColor& cor2, int lado);
