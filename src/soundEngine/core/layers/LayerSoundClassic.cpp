/*
 * Plays elements side by side and listens to two signals of each: a completion takes the element
 * out, a lack of channels drops the lowest priority and tries again. Every way out goes through
 * o_forget and then SIGNAL_SOUND_COMPLETED, so the owner hears of an element after the list has
 * let go of it.
 */
#include "soundEngine/core/layers/LayerSoundClassic.h"

#include <algorithm>

namespace morvi::soundEngine {

LayerSoundClassic::LayerSoundClassic(std::int32_t maxSoundsCount) : m_maxSoundsCount(maxSoundsCount) {}

void LayerSoundClassic::_addSound(SoundElement* element) {
    m_sounds.insert(m_sounds.begin(),
                    Entry{element, element->SIGNAL_COMPLETED.connect([this](SoundElement* e) { o_completed(e); }),
                          element->SIGNAL_NO_FREE_CHANEL.connect([this](SoundElement* e) { o_noFreeChannel(e); })});
    // Played after both connections are made, so a signal raised inside _play already reaches this
    // layer.
    element->_play();
    // With a limit of 2, a third element makes the size 3 and one goes, possibly the one just
    // added.
    if (static_cast<std::int64_t>(m_sounds.size()) > m_maxSoundsCount) _removeLowest();
}

void LayerSoundClassic::_removeLowest() {
    if (m_sounds.empty()) return;
    // Stable: among equal priorities the oldest goes.
    std::stable_sort(m_sounds.begin(), m_sounds.end(),
                     [](const Entry& a, const Entry& b) { return a.element->_priority > b.element->_priority; });
    // The pointer is saved first, since o_forget destroys the entry that holds it.
    SoundElement* lowest = m_sounds.back().element;
    o_forget(m_sounds.size() - 1);
    SIGNAL_SOUND_COMPLETED.dispatch(lowest);
}

bool LayerSoundClassic::_contains(const SoundElement* element) const {
    return std::any_of(m_sounds.begin(), m_sounds.end(), [element](const Entry& e) { return e.element == element; });
}

void LayerSoundClassic::o_forget(std::size_t index) {
    m_sounds.erase(m_sounds.begin() + static_cast<std::ptrdiff_t>(index));
}

void LayerSoundClassic::o_completed(SoundElement* element) {
    const auto it = std::find_if(m_sounds.begin(), m_sounds.end(), [element](const Entry& e) { return e.element == element; });
    if (it == m_sounds.end()) return;
    // The last element takes the finished one's place.
    const std::size_t index = static_cast<std::size_t>(it - m_sounds.begin());
    // From A, B, C, D with B finished, the list becomes A, D, C.
    if (index + 1 != m_sounds.size()) std::swap(m_sounds[index], m_sounds.back());
    o_forget(m_sounds.size() - 1);
    SIGNAL_SOUND_COMPLETED.dispatch(element);
}

void LayerSoundClassic::o_noFreeChannel(SoundElement* element) {
    // A failed retry costs the list another entry, so retries end at the latest when this element
    // is itself dropped.
    _removeLowest();
    // The lowest may have been this element: it is back in its pool then.
    if (_contains(element)) element->_play();
}

template <class Work>
void LayerSoundClassic::o_forEach(Work work) {
    // A copy: updates may complete or drop elements along the way.
    std::vector<SoundElement*> elements;
    // Borrows the scratch buffer's capacity to spare an allocation per pass; a nested pass finds
    // the scratch empty and fills its own.
    elements.swap(m_scratch);
    elements.clear();
    for (const Entry& entry : m_sounds) elements.push_back(entry.element);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (_contains(*it)) work(*it);
    m_scratch.swap(elements);
}

void LayerSoundClassic::_update(double volumeBase) {
    o_forEach([volumeBase](SoundElement* e) { e->_update(volumeBase); });
}

void LayerSoundClassic::_play() {
    o_forEach([](SoundElement* e) { e->_play(); });
}

void LayerSoundClassic::_pause() {
    o_forEach([](SoundElement* e) { e->_pause(); });
}

void LayerSoundClassic::_continue() {
    o_forEach([](SoundElement* e) { e->_continue(); });
}

void LayerSoundClassic::_stop() {
    o_forEach([](SoundElement* e) { e->_stop(); });
}

void LayerSoundClassic::_setMute(bool mute) {
    o_forEach([mute](SoundElement* e) { e->_setMute(mute); });
}

}  // namespace morvi::soundEngine
