#pragma once
// A button drawn from a picture, showing a second picture while the mouse is over it. A disabled button
// is drawn greyed out.
#include <QAbstractButton>
#include <QPixmap>

class botao_imagem : public QAbstractButton {
    Q_OBJECT
  public:
    explicit botao_imagem(QWidget* pai = nullptr);
    botao_imagem(const QPixmap& normal, const QPixmap& destaque, QWidget* pai = nullptr);

    void define_imagens(const QPixmap& normal, const QPixmap& destaque);
    const QPixmap& imagem_normal() const { return normal_; }
    const QPixmap& imagem_destaque() const { return destaque_; }

    // True while the mouse is over an enabled button (the highlighted picture is shown).
    bool destacado() const { return sob_mouse_ && isEnabled(); }
    // The picture the button shows now.
    QPixmap imagem_atual() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    QPixmap normal_, destaque_;
    mutable QPixmap cinza_; // greyed copy of normal_, made on first need
    bool sob_mouse_ = false;
};
