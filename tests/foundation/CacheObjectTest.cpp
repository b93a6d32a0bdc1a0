/*
 * Pins down the order and bookkeeping of CacheObject, a pool that creates its objects through a
 * factory, lends them out with _getObject and takes them back with _setObject. Most checks compare
 * three counts: all objects, those in use and those waiting. Objects numbered by CountingFactory
 * make the hand-out order visible: the first batch comes out last made first, later batches in the
 * order made, and returned objects queue at the end. The pool has to be set up with _cacheClass
 * before use, and again after _dispose.
 */
#include "foundation/CacheObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {
namespace {

struct Item {
    int id = 0;
};

// Numbers its objects in the order made.
class CountingFactory : public ICacheObjectFactory<Item> {
public:
    explicit CountingFactory(int* made, int* prototypes) : m_made(made), m_prototypes(prototypes) {}
    void _setClassPrototype() override { ++*m_prototypes; }
    std::unique_ptr<Item> _create() override {
        auto item = std::make_unique<Item>();
        // Numbers start at 1 and are never reused, so a number above an earlier value of made
        // proves that the object was created later.
        item->id = ++*m_made;
        return item;
    }

private:
    int* m_made;
    int* m_prototypes;
};

struct CountedPool {
    // The counters are declared before the pool so that they exist before the factory receives
    // their addresses and outlive the pool that owns it.
    int made = 0;
    int prototypes = 0;
    CacheObject<Item> pool;
    CountedPool(bool isDynamic, std::uint32_t size) : pool(isDynamic) {
        pool._cacheClass(size, std::make_unique<CountingFactory>(&made, &prototypes));
    }
    // Takes n objects without giving them back and returns their numbers in the order received.
    std::vector<int> take(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(pool._getObject()->id);
        return ids;
    }
};

TEST(CacheObjectTest, SetUpHandsOutLastMadeFirstAndGrowthInOrderMade) {
    CountedPool p(true, 3);
    EXPECT_EQ(p.prototypes, 1);
    // All three objects are made during set-up, before anyone asks for one.
    EXPECT_EQ(p.made, 3);
    EXPECT_EQ(p.take(3), (std::vector<int>{3, 2, 1}));
    // The fourth request finds the pool empty and adds a batch of the set-up size: 4, 5, 6. The
    // seventh adds 7, 8, 9, which leaves nine made, seven in use and two waiting.
    EXPECT_EQ(p.take(4), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(p.made, 9);
    EXPECT_EQ(p.pool._totalCachcedObject(), 9);
    EXPECT_EQ(p.pool.usageCount(), 7);
    EXPECT_EQ(p.pool.wasteCount(), 2);
}

TEST(CacheObjectTest, GrowingPoolOfFiftyMakesFiftyMoreAndHandsOutANewOne) {
    CacheObject<Item> pool(true);
    pool._cacheClass(50);
    std::set<Item*> first;
    // A set is used so that an object handed out twice would show as a size below 50.
    for (int i = 0; i < 50; ++i) first.insert(pool._getObject());
    ASSERT_EQ(first.size(), 50u);
    Item* next = pool._getObject();
    EXPECT_EQ(first.count(next), 0u);
    EXPECT_EQ(pool._totalCachcedObject(), 100);
    EXPECT_EQ(pool.usageCount(), 51);
    EXPECT_EQ(pool.wasteCount(), 49);
}

TEST(CacheObjectTest, ReturnsAfterGrowthQueueBehindTheNewBatch) {
    CountedPool p(true, 2);
    Item* a = p.pool._getObject();
    Item* b = p.pool._getObject();
    EXPECT_EQ(p.take(1), (std::vector<int>{3}));  // grew: 3, 4 made
    p.pool._setObject(a);
    p.pool._setObject(b);
    // Object 4 was already waiting when a and b came back, so it goes first, and no further growth
    // is needed.
    EXPECT_EQ(p.take(3), (std::vector<int>{4, a->id, b->id}));
    EXPECT_EQ(p.pool._totalCachcedObject(), 4);
    EXPECT_EQ(p.pool.usageCount(), 4);
}

TEST(CacheObjectTest, FixedPoolExhaustedRaisesAndStaysAsItWas) {
    CacheObject<Item> pool;
    pool._cacheClass(2);
    Item* a = pool._getObject();
    pool._getObject();
    try {
        pool._getObject();
        FAIL() << "no error";
    } catch (const platform::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "object pool exhausted.");
    }
    // The failed request must not count as a use, otherwise the return below would leave the
    // counts wrong.
    EXPECT_EQ(pool._totalCachcedObject(), 2);
    EXPECT_EQ(pool.usageCount(), 2);
    pool._setObject(a);
    EXPECT_EQ(pool._getObject(), a);
}

TEST(CacheObjectTest, ReturnedObjectsQueueBehindTheWaitingOnes) {
    CacheObject<Item> pool;
    pool._cacheClass(3);
    Item* a = pool._getObject();
    Item* b = pool._getObject();
    Item* c = pool._getObject();
    pool._setObject(b);
    pool._setObject(a);
    EXPECT_EQ(pool._getObject(), b);
    EXPECT_EQ(pool._getObject(), a);
    // c came back last, after a and b had gone out again, so it is the only one waiting.
    pool._setObject(c);
    EXPECT_EQ(pool._getObject(), c);
}

TEST(CacheObjectTest, GivingBackToAFreshPoolChangesNothing) {
    CountedPool p(false, 2);
    Item stranger;
    // With nothing in use there is nothing to give back, so the call is ignored. If the object
    // were queued, the pool would later hand out a local variable of this test.
    p.pool._setObject(&stranger);
    EXPECT_EQ(p.pool.usageCount(), 0);
    EXPECT_EQ(p.pool.wasteCount(), 2);
    EXPECT_EQ(p.take(2), (std::vector<int>{2, 1}));
    EXPECT_THROW(p.pool._getObject(), platform::IllegalOperationError);
}

TEST(CacheObjectTest, UnusableBeforeSetUpAndAfterDisposeUntilSetUpAgain) {
    CacheObject<Item> pool(true);
    EXPECT_THROW(pool._getObject(), platform::IllegalOperationError);
    pool._cacheClass(2);
    Item* out = pool._getObject();
    pool._dispose();
    EXPECT_EQ(pool.usageCount(), 1);  // counts stay
    EXPECT_THROW(pool._getObject(), platform::IllegalOperationError);
    out->id = 7;  // still alive: the pool keeps what it handed out
    // A return to a disposed pool is ignored as well, so the usage count stays at 1.
    pool._setObject(out);
    EXPECT_EQ(pool.usageCount(), 1);

    // Setting up again starts the counts from zero; the object still out from before no longer
    // counts as used.
    pool._cacheClass(3);
    EXPECT_EQ(pool._totalCachcedObject(), 3);
    EXPECT_EQ(pool.usageCount(), 0);
    EXPECT_EQ(pool.wasteCount(), 3);
    // The fourth request outgrows the three objects, which shows that the pool is still a growing
    // one after the new set-up: 3 + 3 = 6.
    for (int i = 0; i < 4; ++i) EXPECT_NE(pool._getObject(), nullptr);
    EXPECT_EQ(pool._totalCachcedObject(), 6);
}

TEST(CacheObjectTest, SizeZeroIsRefused) {
    CacheObject<Item> pool;
    EXPECT_THROW(pool._cacheClass(0), platform::IllegalOperationError);
}

TEST(CacheObjectTest, PurgeWithNothingOutShrinksToSetUpSizeKeepingTheOldestWaiting) {
    CountedPool p(true, 2);
    std::vector<Item*> out;
    for (int i = 0; i < 5; ++i) out.push_back(p.pool._getObject());  // 2, 1, 3, 4, 5
    for (Item* o : out) p.pool._setObject(o);
    ASSERT_EQ(p.pool._totalCachcedObject(), 6);
    // Six objects wait in the order 6, 2, 1, 3, 4, 5. The purge cuts the queue to the set-up size
    // of two from the back, so 6 and 2 remain.
    p.pool.purge();
    EXPECT_EQ(p.pool._totalCachcedObject(), 2);
    EXPECT_EQ(p.pool.wasteCount(), 2);
    // Waiting order was 6, then the five returned ones.
    EXPECT_EQ(p.take(2), (std::vector<int>{6, 2}));
    EXPECT_EQ(p.take(1), (std::vector<int>{7}));  // grows by the set-up size
}

TEST(CacheObjectTest, PurgeWithObjectsOutKeepsSlotsForThemAndTopsUpToSetUpSize) {
    struct Case {
        int setUp;
        int out;
        int total;
        int waste;
    };
    // The total becomes the larger of set-up size and objects out, and the difference is what
    // waits: 4 and 1 give 4 with 3 waiting, 2 and 3 give 3 with none waiting.
    for (const Case& c : {Case{4, 1, 4, 3}, Case{2, 3, 3, 0}}) {
        SCOPED_TRACE(c.setUp * 10 + c.out);
        CountedPool p(true, static_cast<std::uint32_t>(c.setUp));
        std::vector<Item*> out;
        for (int i = 0; i < c.out; ++i) out.push_back(p.pool._getObject());
        const int madeBefore = p.made;
        p.pool.purge();
        EXPECT_EQ(p.pool._totalCachcedObject(), c.total);
        EXPECT_EQ(p.pool.usageCount(), c.out);
        EXPECT_EQ(p.pool.wasteCount(), c.waste);
        // As many objects are made as wait afterwards, so with objects out the purge replaces the
        // waiting ones and doesn't keep them.
        EXPECT_EQ(p.made - madeBefore, c.waste);
        // The ones out come back behind the new ones.
        for (Item* o : out) p.pool._setObject(o);
        std::vector<int> order = p.take(c.waste + c.out);
        for (int i = 0; i < c.waste; ++i) EXPECT_GT(order[static_cast<std::size_t>(i)], madeBefore);
        // The lent objects survive the purge and come back in the order of their return, after the
        // c.waste new ones.
        for (int i = 0; i < c.out; ++i) EXPECT_EQ(order[static_cast<std::size_t>(c.waste + i)], out[static_cast<std::size_t>(i)]->id);
        EXPECT_EQ(p.pool.usageCount(), c.total);
    }
}

}  // namespace
}  // namespace morvi::foundation
