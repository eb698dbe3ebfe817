#pragma once
// The picture of the penalty screen: the goal seen from behind the spot with the stands behind it, the
// defending keeper in his club's colours and the ball, which ends in the net on a goal and leaves the spot
// on a miss.
#include <QColor>
#include <QWidget>

class cena_penalti : public QWidget {
    Q_OBJECT
  public:
    enum class desfecho { nenhum, gol, perdido };

    explicit cena_penalti(QWidget* pai = nullptr);

    void define_cores_goleiro(const QColor& camisa, const QColor& calcao);
    void define_desfecho(desfecho d);
    desfecho resultado() const { return desfecho_; }

    QSize sizeHint() const override { return {520, 210}; }
    QSize minimumSizeHint() const override { return {360, 190}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor camisa_{0xE0, 0x8A, 0x12};
    QColor calcao_{0x20, 0x20, 0x20};
    desfecho desfecho_ = desfecho::nenhum;
};
