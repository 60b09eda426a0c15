#include "circular1512/lists/ListSearches.h"

namespace circular1512 {

ListSearches& listSearches() {
    static ListSearches searches;
    return searches;
}

}  // namespace circular1512
