#pragma once
// Progress of a long run: a record bar, a day bar and a line of text, and the user's cancel request
// that long loops poll. Work code reports through this interface; the window comes with the reports.

#include <QString>

#include "core/DateTime.h"

namespace core {

class Progress {
  public:
    virtual ~Progress() = default;

    virtual void start(const QString& text, int recordTotal) = 0;  // a total of 0: unknown
    virtual void setRecord(int done) = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setDays(TDateTime from, TDateTime current, TDateTime to) = 0;
    virtual bool cancelled() const = 0;
    virtual void cancel() = 0;
    virtual void finish() = 0;
};

// "Procesando registro <done> de <total>": the record line of every progress window.
QString recordLineText(int done, int total);

// Shows nothing; keeps what was reported so tests can read it and request a cancel.
class NullProgress : public Progress {
  public:
    void start(const QString& text, int recordTotal) override;
    void setRecord(int done) override { record_ = done; }
    void setText(const QString& text) override { text_ = text; }
    void setDays(TDateTime from, TDateTime current, TDateTime to) override;
    bool cancelled() const override { return cancelled_; }
    void cancel() override { cancelled_ = true; }
    void finish() override { finished_ = true; }

    const QString& text() const { return text_; }
    int recordTotal() const { return recordTotal_; }
    int record() const { return record_; }
    TDateTime dayFrom() const { return dayFrom_; }
    TDateTime dayCurrent() const { return dayCurrent_; }
    TDateTime dayTo() const { return dayTo_; }
    bool started() const { return started_; }
    bool finished() const { return finished_; }

  private:
    QString text_;
    int recordTotal_ = 0;
    int record_ = 0;
    TDateTime dayFrom_ = 0;
    TDateTime dayCurrent_ = 0;
    TDateTime dayTo_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool cancelled_ = false;
};

}  // namespace core
