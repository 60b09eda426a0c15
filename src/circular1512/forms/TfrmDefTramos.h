#pragma once
// "Definición de Tramos para Calce": the term bracket sets and their brackets.

#include "circular1512/brackets/BracketSets.h"
#include "circular1512/forms/BracketMaintainer.h"

class TfrmDefTramos : public circular1512::BracketMaintainer {
    Q_OBJECT
  public:
    explicit TfrmDefTramos(QWidget* parent = nullptr);

    void insertBracket() override;
    void modifyBracket() override;
    void deleteBracket() override;

  protected:
    void reloadBrackets() override;

  private:
    circular1512::TermBracketSets sets_;
    QList<circular1512::TermBracket> brackets_;
};
