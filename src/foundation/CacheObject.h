#pragma once
// A pool of objects of one kind, kept in a ring of nodes. Going around the ring
// from _allocNode, the next wasteCount() nodes hold the waiting objects and the
// node after them is _emptyNode; every other node is empty. Objects are handed
// out oldest-waiting first and queue up behind the waiting ones when returned.
//
// The pool owns every object it ever made and hands out plain pointers, so a
// pointer stays valid for the pool's life even after it is returned. Handing
// out and taking back only move cursors: objects and nodes are made at set-up
// and at growth, a batch at a time.
//
// Callers return each object they took exactly once; the pool does not check.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/BasicCachceObjectFactory.h"
#include "foundation/ICacheObjectFactory.h"
#include "foundation/IDisposable.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::foundation {

template <class T>
class CacheObject : public IDisposable {
public:
    struct ObjNode {
        ObjNode* next = nullptr;
        T* data = nullptr;  // none while its object is out
    };

    explicit CacheObject(bool isDynamic = false) : _isDynamic(isDynamic) {}
    CacheObject(const CacheObject&) = delete;
    CacheObject& operator=(const CacheObject&) = delete;

    // size is also the growth step. Without a factory, objects are
    // default-constructed.
    void _cacheClass(std::uint32_t size, std::unique_ptr<ICacheObjectFactory<T>> factoryCache = nullptr) {
        if (size == 0 || size > 0x7fffffffu) throw platform::IllegalOperationError("object pool size out of range.");
        if (_head != nullptr) _dispose();
        _factory = factoryCache ? std::move(factoryCache) : std::make_unique<BasicCachceObjectFactory<T>>();
        _factory->_setClassPrototype();

        // Each node goes in front of the one made before it: the first made is
        // the tail, the last made the head.
        const auto n = static_cast<std::int32_t>(size);
        ObjNode* made = nullptr;
        for (std::int32_t i = 0; i < n; ++i) {
            ObjNode* node = makeNode(make());
            if (made == nullptr) _tail = node;
            node->next = made;
            made = node;
        }
        _head = made;
        _tail->next = _head;
        _allocNode = _emptyNode = _head;
        _initSize = _currentSize = n;
        _usageCount = 0;  // a fresh ring has nothing out
    }

    T* _getObject() {
        if (_head == nullptr) throw platform::IllegalOperationError("object pool is not set up.");
        if (_usageCount == _currentSize) {
            if (!_isDynamic) throw platform::IllegalOperationError("object pool exhausted.");
            grow();
        }
        T* o = _allocNode->data;
        _allocNode->data = nullptr;
        _allocNode = _allocNode->next;
        ++_usageCount;
        return o;
    }

    void _setObject(T* o) {
        if (_usageCount <= 0 || _emptyNode == nullptr || o == nullptr) return;
        --_usageCount;
        _emptyNode->data = o;
        _emptyNode = _emptyNode->next;
    }

    // Drops the ring and the waiting objects. Objects still out stay alive
    // until the pool itself goes, so their holders never dangle. The counts
    // are left as they were.
    void _dispose() override {
        if (_head == nullptr) return;
        releaseObjects(waitingObjects());
        ObjNode* node = _head;
        do {
            ObjNode* next = node->next;
            node->next = nullptr;
            node->data = nullptr;
            node = next;
        } while (node != nullptr && node != _head);
        _head = _tail = _emptyNode = _allocNode = nullptr;
        m_nodes.clear();
    }

    std::int32_t _totalCachcedObject() const { return _currentSize; }
    std::int32_t usageCount() const { return _usageCount; }
    std::int32_t wasteCount() const { return _currentSize - _usageCount; }

    // With nothing out, shrinks a grown pool back to its set-up size, keeping
    // the longest-waiting objects. With objects out, drops every waiting
    // object, keeps one empty slot per object out and tops the ring up with
    // new objects to its set-up size.
    void purge() {
        if (_head == nullptr) return;
        std::vector<T*> waiting = waitingObjects();
        std::vector<T*> keep;
        std::int32_t emptySlots = 0;
        if (_usageCount == 0) {
            if (_currentSize <= _initSize) return;
            keep.assign(waiting.begin(), waiting.begin() + _initSize);
            waiting.erase(waiting.begin(), waiting.begin() + _initSize);
            releaseObjects(std::move(waiting));
        } else {
            releaseObjects(std::move(waiting));
            for (std::int32_t i = _usageCount; i < _initSize; ++i) keep.push_back(make());
            emptySlots = _usageCount;
        }

        // Waiting objects first, from the head; then the empty slots.
        m_nodes.clear();
        ObjNode* first = nullptr;
        ObjNode* last = nullptr;
        ObjNode* firstEmpty = nullptr;
        auto append = [&](T* data) {
            ObjNode* node = makeNode(data);
            if (first == nullptr) first = node;
            if (last != nullptr) last->next = node;
            last = node;
            return node;
        };
        for (T* o : keep) append(o);
        for (std::int32_t i = 0; i < emptySlots; ++i) {
            ObjNode* node = append(nullptr);
            if (firstEmpty == nullptr) firstEmpty = node;
        }
        last->next = first;
        _head = _allocNode = first;
        _tail = last;
        _emptyNode = firstEmpty != nullptr ? firstEmpty : first;
        _currentSize = static_cast<std::int32_t>(keep.size()) + emptySlots;
    }

private:
    T* make() {
        m_objects.push_back(_factory->_create());
        return m_objects.back().get();
    }

    ObjNode* makeNode(T* data) {
        m_nodes.push_back(ObjNode{nullptr, data});
        return &m_nodes.back();
    }

    // Every object is out: a batch of new nodes goes after the tail, in the
    // order made, and the returns continue at the head.
    void grow() {
        m_objects.reserve(m_objects.size() + static_cast<std::size_t>(_initSize));
        ObjNode* firstNew = nullptr;
        ObjNode* last = _tail;
        for (std::int32_t i = 0; i < _initSize; ++i) {
            ObjNode* node = makeNode(make());
            if (firstNew == nullptr) firstNew = node;
            last->next = node;
            last = node;
        }
        last->next = _head;
        _tail = last;
        _emptyNode = _head;
        _allocNode = firstNew;
        _currentSize += _initSize;
    }

    std::vector<T*> waitingObjects() const {
        std::vector<T*> out;
        out.reserve(static_cast<std::size_t>(std::max(0, wasteCount())));
        ObjNode* node = _allocNode;
        for (std::int32_t i = wasteCount(); i > 0 && node != nullptr; --i, node = node->next)
            if (node->data != nullptr) out.push_back(node->data);
        return out;
    }

    void releaseObjects(std::vector<T*> drop) {
        if (drop.empty()) return;
        std::sort(drop.begin(), drop.end(), std::less<T*>());
        std::erase_if(m_objects, [&](const std::unique_ptr<T>& o) {
            return std::binary_search(drop.begin(), drop.end(), o.get(), std::less<T*>());
        });
    }

    std::unique_ptr<ICacheObjectFactory<T>> _factory;
    std::int32_t _initSize = 0;
    std::int32_t _currentSize = 0;
    std::int32_t _usageCount = 0;
    bool _isDynamic;
    ObjNode* _head = nullptr;
    ObjNode* _tail = nullptr;
    ObjNode* _emptyNode = nullptr;
    ObjNode* _allocNode = nullptr;

    std::deque<ObjNode> m_nodes;                 // stable addresses
    std::vector<std::unique_ptr<T>> m_objects;  // everything ever made and not dropped
};

}  // namespace morvi::foundation
