/* The branch choices of the front-right linkage as the pieces see them:
 * while a BranchChoice lives on the thread, the two branch selectors
 * return its values (NaN included) instead of computing their own. */
#ifndef ZOLMAR5_TEST_BRANCH_CHOICE_H
#define ZOLMAR5_TEST_BRANCH_CHOICE_H

namespace zolmar5_test {

class BranchChoice {
public:
    BranchChoice(double upper_inner, double king_pin);
    ~BranchChoice();
    BranchChoice(const BranchChoice&) = delete;
    BranchChoice& operator=(const BranchChoice&) = delete;
};

}  // namespace zolmar5_test

#endif
