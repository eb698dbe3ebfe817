#pragma once
// The extra-options screen of a new game: the tier-1 continental cups already in the first season,
// their real first-season groups, and which continental matches to show without human clubs. Each box
// applies and writes its key at once.
#include "persistence/opcoes.h"

#include <QDialog>

struct sessao;
class QCheckBox;

class tela_opcoes_extras : public QDialog {
    Q_OBJECT
  public:
    tela_opcoes_extras(sessao& s, opcoes_& opcoes, QWidget* pai = nullptr);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QCheckBox* caixa(const QString& texto, const char* nome, bool& valor, const char* chave);

    sessao& sessao_;
    opcoes_& op_;
};
