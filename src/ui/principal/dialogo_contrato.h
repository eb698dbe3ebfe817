#pragma once
// The contract renewal of a player of the coach's club: the current salary, the new weekly salary
// offered (typed, or moved 500 at a time) and the term. "Oferecer" gives the player's answer: signed,
// refused with his minimum (which the coach may accept) or beyond the limit of what the club may pay him.
// The end date the chosen term gives is shown under the current contract's end.
#include "club/renovacao.h"

#include <QDialog>
#include <cstdint>
#include <functional>

struct Mundo;
class QComboBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QToolButton;

// "Jogador recusou, exige um mínimo de: " with the demand; "Aceitar" accepts, "Recusar" rejects.
class dialogo_recusa : public QDialog {
    Q_OBJECT
  public:
    dialogo_recusa(std::int32_t exigencia, QWidget* pai = nullptr);
    QLabel* texto() const { return texto_; }
    QLabel* valor() const { return valor_; }
    QPushButton* botao_aceitar() const { return aceitar_; }
    QPushButton* botao_recusar() const { return recusar_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QLabel* texto_ = nullptr;
    QLabel* valor_ = nullptr;
    QPushButton* aceitar_ = nullptr;
    QPushButton* recusar_ = nullptr;
};

class dialogo_contrato : public QDialog {
    Q_OBJECT
  public:
    dialogo_contrato(Mundo& m, std::int32_t jogador, QWidget* pai = nullptr);

    QLabel* nome() const { return nome_; }
    QLabel* salario_atual() const { return atual_; }
    QLineEdit* novo_salario() const { return novo_; }
    QToolButton* botao_mais() const { return mais_; }
    QToolButton* botao_menos() const { return menos_; }
    QComboBox* prazo() const { return prazo_; }
    // "Contrato termina em: " and the end the chosen term gives; the current contract's end above it.
    QLabel* termino() const { return termino_; }
    QLabel* termino_atual() const { return termino_atual_; }
    QPushButton* botao_oferecer() const { return oferecer_; }
    QPushButton* botao_cancelar() const { return cancelar_; }

    // What the signing did, once the dialog was accepted.
    const assinatura_& assinatura() const { return resultado_; }

    // "Oferecer": the offer in the box for the chosen term.
    void oferece();

    // Tests drive the dialogs opened from here (called before they are shown; defer with a timer).
    void define_ao_recusar(std::function<void(dialogo_recusa&)> f) { ao_recusar_ = std::move(f); }
    void define_ao_limite(std::function<void(QMessageBox&)> f) { ao_limite_ = std::move(f); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    // The box's whole number, or -1 when it holds none.
    std::int64_t oferta() const;
    void passo(int sentido);
    void texto_mudou();
    void assina(std::int32_t salario);
    void mostra_termino();

    Mundo& m_;
    std::int32_t indice_;
    assinatura_ resultado_;
    QLabel* nome_ = nullptr;
    QLabel* atual_ = nullptr;
    QLineEdit* novo_ = nullptr;
    QToolButton* mais_ = nullptr;
    QToolButton* menos_ = nullptr;
    QComboBox* prazo_ = nullptr;
    QLabel* termino_ = nullptr;
    QLabel* termino_atual_ = nullptr;
    QPushButton* oferecer_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    std::function<void(dialogo_recusa&)> ao_recusar_;
    std::function<void(QMessageBox&)> ao_limite_;
};
