"""What the three networks share: layers, the training loop, and the export that OpenCV must agree with."""

import argparse
import copy
import gc
import io
import time
from pathlib import Path

import cv2
import numpy as np
import torch
from torch import nn

from synthetic.chance import RollingPool

MODELS = Path(__file__).resolve().parent.parent / "resources" / "models"
_HAS_BFLOAT16 = "avx512_bf16" in Path("/proc/cpuinfo").read_text()


def start(description, steps, add_options=None, minutes=False, drawers=0, shipped=None):
    """Reads the command line and seeds everything. Returns the options and the data's generator. Besides the options
    of every script and those of `add_options(parser)`, a script may take `--minutes` (with `minutes`), `--drawers`
    (`drawers` by default) and `--from-shipped` (going on from its `shipped`, as "the file" or "the files", in
    --out)."""
    parser = argparse.ArgumentParser(description=description)
    if shipped:
        parser.add_argument("--from-shipped", action="store_true",
                            help=f"go on from {shipped} in --out, with the batch norms kept as they are")
    if add_options:
        add_options(parser)
    if minutes:
        parser.add_argument("--minutes", type=float, default=0.0,
                            help="stop after so many minutes, or --steps, whichever comes first")
    if drawers:
        parser.add_argument("--drawers", type=int, default=drawers, help="processes that draw the examples")
    parser.add_argument("--steps", type=int, default=steps)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", type=Path, default=MODELS, help="folder of the model files")
    parser.add_argument("--checkpoint", type=Path, help="file that keeps the weights; training goes on from it")
    parser.add_argument("--rate", type=float, default=4e-3, help="highest learning rate")
    parser.add_argument("--threads", type=int, default=1, help="threads that learn; one more process draws")
    options = parser.parse_args()
    options.started = time.monotonic()
    cv2.setNumThreads(1)
    torch.set_num_threads(options.threads)
    torch.manual_seed(options.seed)
    return options, np.random.default_rng(options.seed)


def conv(inputs, outputs, stride=1, kernel=3, dilation=1):
    # Leaky, because torch's plain ReLU has a slow gradient in 16 bits.
    padding = (kernel - 1) // 2 * dilation
    return nn.Sequential(nn.Conv2d(inputs, outputs, kernel, stride, padding, dilation, bias=False),
                         nn.BatchNorm2d(outputs), nn.LeakyReLU(0.05, inplace=True))


class Residual(nn.Module):
    """Two convolutions whose result is added to their input. The second starts at zero, so a network that gains the
    block computes what it did before, and learns from there."""

    def __init__(self, width):
        super().__init__()
        self.body = nn.Sequential(nn.Conv2d(width, width, 3, padding=1), nn.LeakyReLU(0.05, inplace=True),
                                  nn.Conv2d(width, width, 3, padding=1))
        nn.init.zeros_(self.body[2].weight)
        nn.init.zeros_(self.body[2].bias)

    def forward(self, x):
        return x + self.body(x)


class UNet(nn.Module):
    """A U-Net whose subclass sets `down`, the layers that halve, `narrow` and `up`, which bring each level's
    features up to the next, and `scores`, the last convolution."""

    def forward(self, x):
        return self.scores(self.features(x))

    def features(self, x):
        """The features of the finest level on the way up, which `scores` turns into the result."""
        skips = []
        for layer in self.down:
            x = layer(x)
            skips.append(x)
        for narrow, up, skip in zip(self.narrow, self.up, reversed(skips[:-1])):
            x = up(nn.functional.interpolate(narrow(x), scale_factor=2.0) + skip)
        return x


def unfold_norm(state, network, conv_name, norm_name, weight, bias):
    """Puts into `state` a convolution whose batch norm an export has folded into it: the norm then passes its input
    through and adds the bias."""
    norm = network.get_submodule(norm_name)
    state[f"{conv_name}.weight"] = weight
    state[f"{norm_name}.weight"] = torch.ones_like(state[f"{norm_name}.weight"])
    state[f"{norm_name}.bias"] = bias
    state[f"{norm_name}.running_mean"] = torch.zeros_like(state[f"{norm_name}.running_mean"])
    state[f"{norm_name}.running_var"] = torch.full_like(state[f"{norm_name}.running_var"], 1 - norm.eps)


def with_exported_weights(network, graph, prefix=""):
    """`network` with the weights of its ONNX export `graph`, in which it was the module `prefix` (such as
    "network.") of another. The export folded each batch norm into the convolution before it, so here the norms pass
    their input through and add the bias."""
    import onnx.numpy_helper
    values = {tensor.name.removeprefix(prefix): torch.from_numpy(onnx.numpy_helper.to_array(tensor).copy())
              for tensor in graph.initializer}
    state = network.state_dict()
    for node in graph.node:
        if node.op_type != "Conv" or node.input[1] not in values or node.input[1] in state:
            continue
        # The output "/down.1/down.1.0/down.1.0.0/Conv_output_0" belongs to the convolution "down.1.0.0".
        conv_name = node.output[0].split("/")[-2]
        norm_name = conv_name[:conv_name.rindex(".")] + f".{int(conv_name[conv_name.rindex('.') + 1:]) + 1}"
        unfold_norm(state, network, conv_name, norm_name, values[node.input[1]], values[node.input[2]])
    for name, value in values.items():
        if name in state:
            state[name] = value
    network.load_state_dict(state)
    return network


def as_batch(images):
    """Images of rows × columns × channels as one tensor, channels last in memory."""
    return torch.from_numpy(np.stack(images)).permute(0, 3, 1, 2)


class Batches(torch.utils.data.IterableDataset):
    def __init__(self, next_batch):
        self._next_batch = next_batch

    def __iter__(self):
        while True:
            yield self._next_batch()


class Segments(torch.utils.data.IterableDataset):
    """Batches from `drawer(segment)`, a new drawer for each run of `length` steps, from the segment that begins
    after `done` steps: a run resumed at the start of a segment draws what an unbroken one draws."""

    def __init__(self, drawer, length, done):
        self._drawer, self._length, self._done = drawer, length, done

    def __iter__(self):
        done, next_batch = self._done, None
        while True:
            if next_batch is None or done % self._length == 0:
                # A drawer and its pools of drawn pages hold one another, so the one before would wait for the
                # collector's rare full pass, a segment's pools at a time: a drawing process grew to 18 GB so.
                next_batch = None
                gc.collect()
                next_batch = self._drawer(done // self._length)
            yield next_batch()
            done += 1


def _saved_atomically(state, path):
    """Writes `state` beside `path` and moves it there, so that a run stopped while saving leaves the last one whole."""
    part = path.with_name(path.name + ".part")
    torch.save(state, part)
    part.replace(path)


def _learning(network, frozen_norms):
    network.train()
    if frozen_norms:
        for module in network.modules():
            if isinstance(module, nn.BatchNorm2d):
                module.eval()


def fit(network, next_batch, loss_of, options, frozen_norms=False, drawers=1, check=None, check_every=0, average=0.0,
        drawer=None):
    """Minimises `loss_of(output, target)` for `options.steps` steps or, when `options` has `minutes`, until so many
    minutes have passed, the learning rate falling towards whichever comes first. `drawers` more processes draw each
    (input, target) from `next_batch()`; with more than one, `next_batch` must tell them apart (`drawer_number`), or
    they draw the same batches.
    With `frozen_norms` the batch norms keep their statistics and learn only their scale and shift. `check(network,
    step)` sees the network, in inference mode, before the first step, every `check_every` steps and after the last;
    with `average` it also sees a running average of the weights, `average` of it kept at every step (`step` then
    ends in " averaged"). The average needs frozen norms, whose statistics it cannot average.
    With `options.resume` the run can be stopped and gone on with: every `options.save_every` steps
    `options.checkpoint` takes the weights, the optimiser's state, the step, the minutes trained, the average and
    `check.state()`, and a run that finds the file goes on from there, its rate planned over the whole run. The
    batches then come from `drawer(segment)`, a new one for each run of `options.save_every` steps, in place of
    `next_batch`. Such a run returns False, leaving its last checkpoint, once the next segment would end more than
    `options.leave_after` minutes after the process began (`options.started`), or at step `options.leave_at`; True
    when it has run its course."""
    resume = getattr(options, "resume", False)
    saved = torch.load(options.checkpoint) if options.checkpoint and options.checkpoint.exists() else None
    if saved is not None and not resume:
        network.load_state_dict(saved)
        saved = None
    if saved is not None:
        network.load_state_dict(saved["network"])
    network.to(memory_format=torch.channels_last)
    if check and saved is None:
        check(network.eval(), 0)
    elif check:
        check.restore(saved["check"])
    _learning(network, frozen_norms)
    averaged = copy.deepcopy(network) if average else None
    optimiser = torch.optim.AdamW(network.parameters(), options.rate, weight_decay=0.02)
    done, trained = 0, 0.0
    if saved is not None:
        optimiser.load_state_dict(saved["optimiser"])
        if averaged:
            averaged.load_state_dict(saved["averaged"])
        done, trained = saved["step"], saved["seconds"]
        print(f"going on after step {done}, {trained / 60:.1f} minutes trained", flush=True)
    began, losses = time.monotonic(), []
    if resume:
        batches = Segments(drawer, options.save_every, done)
    else:
        batches = Batches(next_batch)
    batches = torch.utils.data.DataLoader(batches, batch_size=None, num_workers=drawers, prefetch_factor=8)
    minutes = getattr(options, "minutes", 0)
    segment_began, longest_segment = began, 0.0
    for step, (images, target) in zip(range(done + 1, options.steps + 1), batches):
        progress = step / options.steps
        if minutes:
            progress = max(progress, (trained + time.monotonic() - began) / 60 / minutes)
        last = progress >= 1 or step == options.steps
        optimiser.param_groups[0]["lr"] = options.rate * min(progress / 0.03, 1, (1.005 - progress) / 0.6)
        # Three times as fast on processors that have 16-bit arithmetic.
        with torch.autocast("cpu", torch.bfloat16, enabled=_HAS_BFLOAT16):
            output = network(images.float())
        loss = loss_of(output.float(), target)
        optimiser.zero_grad()
        loss.backward()
        nn.utils.clip_grad_norm_(network.parameters(), 2)
        optimiser.step()
        if averaged:
            with torch.no_grad():
                for mean, value in zip(averaged.parameters(), network.parameters()):
                    mean.lerp_(value, 1 - average)
        losses.append(loss.item())
        if step % 100 == 0 or last:
            print(f"step {step}: loss {np.mean(losses[-100:]):.4f}, {time.monotonic() - began:.0f} s", flush=True)
            if options.checkpoint and not resume:
                torch.save(network.state_dict(), options.checkpoint)
        if check and (last or check_every and step % check_every == 0):
            check(network.eval(), step)
            _learning(network, frozen_norms)
            if averaged:
                check(averaged.eval(), f"{step} averaged")
        if last:
            break
        if resume and step % options.save_every == 0:
            now = time.monotonic()
            _saved_atomically({"network": network.state_dict(), "optimiser": optimiser.state_dict(),
                               "averaged": averaged.state_dict() if averaged else None, "step": step,
                               "seconds": trained + now - began, "check": check.state() if check else None},
                              options.checkpoint)
            longest_segment, segment_began = max(longest_segment, now - segment_began), now
            leave_after = getattr(options, "leave_after", 0)
            if step == getattr(options, "leave_at", 0) or (
                    leave_after and now - options.started + longest_segment > leave_after * 60):
                print(f"saved step {step} and left; the same command goes on from it", flush=True)
                network.to(memory_format=torch.contiguous_format).eval()
                return False
    network.to(memory_format=torch.contiguous_format).eval()
    return True


def drawer_number():
    """Which of `fit`'s drawing processes this is, from 0; 0 outside them."""
    info = torch.utils.data.get_worker_info()
    return info.id if info else 0


class PooledDrawer:
    """Draws batches in one of `fit`'s drawing processes, each from a generator of its own, out of a rolling pool of
    costly items (`make_item(rng)`, each used `uses` times, at most `capacity` kept) that `make_batch(rng, pool)` draws
    from. Both must be module-level functions, so that the drawer can be handed to the drawing processes."""

    def __init__(self, seed, make_item, make_batch, uses, capacity):
        self._seed, self._make_item, self._make_batch = seed, make_item, make_batch
        self._uses, self._capacity, self._rng, self._pool = uses, capacity, None, None

    def __call__(self):
        if self._rng is None:
            self._rng = np.random.default_rng([self._seed, drawer_number()])
            self._pool = RollingPool(self._rng, lambda: self._make_item(self._rng), uses=self._uses,
                                     capacity=self._capacity)
        return self._make_batch(self._rng, self._pool)


def to_onnx(network, *examples):
    """The network as ONNX bytes, once OpenCV has given torch's output for every example."""
    file = io.BytesIO()
    torch.onnx.export(network.eval(), examples[0], file, opset_version=11, input_names=["image"],
                      output_names=["result"])
    for example in examples:
        loaded = cv2.dnn.readNetFromONNX(np.frombuffer(file.getvalue(), np.uint8))
        loaded.setInput(example.numpy())
        np.testing.assert_allclose(loaded.forward(), network(example).detach().numpy(), rtol=1e-2, atol=1e-2)
    return file.getvalue()
