#pragma once
// Database writes run inside a guard: it rolls back unless commit() was reached.
//
//     TransactionGuard guard(db);
//     ... statements ...
//     guard.commit();
//
// A guard made while the database is already in a transaction joins that outer transaction: its
// commit() and its rollback do nothing, and the outer owner alone decides. An exception leaving the
// inner block normally reaches the outer guard too, which then rolls everything back.

namespace core {

class Database;

class TransactionGuard {
  public:
    explicit TransactionGuard(Database& db);  // throws DbError when the transaction cannot start
    ~TransactionGuard();                      // rolls back an uncommitted own transaction; never throws
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit();  // throws DbError when the commit fails (the destructor then rolls back)
    bool ownsTransaction() const { return owns_; }
    bool committed() const { return committed_; }

  private:
    Database& db_;
    bool owns_ = false;
    bool committed_ = false;
};

}  // namespace core
